// Registering a game through the real dialog: a new game with its empty log, a cancel, the
// checks in their order with the dialog reopening on what was entered, an existing log.

#include "registration_fixture.h"

namespace tovi::test {
namespace {

TEST_F(Registration, ANewGameGetsAnEmptyLogShowsItsTitleAndIconAndPlays) {
    Open();
    Click(3);
    RegisterScript dialog({[&](GameRegisterDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Ｔｏｖｉ -ゲーム登録-");
        EXPECT_EQ(d.TitleEdit()->text(), "");
        EXPECT_EQ(d.DriveCombo()->currentText(), "無") << "a new game needs no disc at first";
        EXPECT_FALSE(d.AutoBox()->isChecked());
        Enter(d, "新しいゲーム", Game(), "a.ico", "無", true);
    }});
    EXPECT_TRUE(Choose("register"));
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(Title(3)->text(), "新しいゲーム");
    EXPECT_EQ(IconOf(3), "a.ico");
    EXPECT_EQ(ReadFile(LogOf("新しいゲーム")), "");
    const GameSlot& slot = Slot(0, 3);
    EXPECT_EQ(slot.ProgramPath(), J(Game()));
    EXPECT_EQ(slot.Entry().drive, 'R');
    EXPECT_EQ(slot.Entry().mode, 1);
    // The catalogue on disk lists the game at once, beside its new log.
    EXPECT_NE(ReadFile(folder / "Tovi.ini").find(J("\n新しいゲーム\n")), std::string::npos);

    env.clock.Set(2024, 5, 1, 10, 0, 0);
    Click(3);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(slot.PlayCount(), 1);
    EXPECT_EQ(Statistics()[3], "  1");
}

// The mode is stored last: however the dialog ends without a stored entry, nothing changes.
class Cancelling : public Registration, public ::testing::WithParamInterface<bool> {};

TEST_P(Cancelling, LeavesTheSlotItsModeAndEveryFileAsTheyWere) {
    bool afterARefusal = GetParam();
    Open({{0, 2, "ゲームA", "a.ico", {60}}});
    Click(2);
    auto files = Files();
    std::vector<RegisterScript::Act> acts{[&](GameRegisterDialog& d) {
        EXPECT_EQ(d.TitleEdit()->text(), "ゲームA");
        EXPECT_EQ(d.ProgramEdit()->text(), Q(Game()));
        EXPECT_EQ(d.IconEdit()->text(), "a.ico");
        EXPECT_EQ(d.DriveCombo()->currentText(), "無");
        EXPECT_TRUE(d.AutoBox()->isChecked());
        d.AutoBox()->setChecked(false);
        d.IconEdit()->setText("b.ico");
        if (!afterARefusal) return Cancel(d);
        d.TitleEdit()->clear();
        d.OkButton()->click();
    }};
    if (afterARefusal) {
        acts.push_back([&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kNoTitle});
            Cancel(d);
        });
    }
    {
        RegisterScript dialog(acts);
        EXPECT_TRUE(Choose("register"));
    }
    const GameSlot& slot = Slot(0, 2);
    EXPECT_EQ(U(slot.Title()), "ゲームA");
    EXPECT_EQ(slot.IconPath(), "a.ico");
    EXPECT_EQ(slot.Entry().mode, 1);
    EXPECT_EQ(Files(), files);
}

INSTANTIATE_TEST_SUITE_P(When, Cancelling, ::testing::Bool(), [](const auto& test) {
    return test.param ? "AfterARefusal" : "AtTheFirstShowing";
});

TEST_F(Registration, TheChecksComeInTheirOrderAndTheDialogReopensWithTheEntry) {
    drives.AddDrives("D");
    Open();
    Click(0);
    RegisterScript dialog({
        [&](GameRegisterDialog& d) { d.OkButton()->click(); },
        [&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kNoTitle});
            // Neither the program nor the drive would pass: the program is said first.
            Enter(d, "ゲームB", folder / "nothing.exe", "", "", false);
        },
        [&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kNoPath});
            EXPECT_EQ(d.TitleEdit()->text(), "ゲームB");
            EXPECT_EQ(d.ProgramEdit()->text(), Q(folder / "nothing.exe"));
            d.ProgramEdit()->setText(Q(Game()));
            d.OkButton()->click();  // no drive chosen
        },
        [&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kNotCdRom});
            QTest::keyClicks(d.DriveCombo()->lineEdit(), "z");  // no such entry
            EXPECT_EQ(d.DriveCombo()->currentText(), "Z") << "the field takes upper case";
            d.OkButton()->click();
        },
        [&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kNotCdRom});
            d.DriveCombo()->setEditText("E");  // a letter with no optical drive
            d.OkButton()->click();
        },
        [&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kNotCdRom});
            d.DriveCombo()->setEditText("");
            QTest::keyClicks(d.DriveCombo()->lineEdit(), "d");
            d.OkButton()->click();
        },
    });
    EXPECT_TRUE(Choose("register"));
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(Slot(0, 0).Entry().drive, 'D');
    EXPECT_EQ(Slot(0, 0).Entry().mode, 0);
    // No icon given: the program's is used, and the program yields none of its own.
    EXPECT_EQ(Slot(0, 0).IconPath(), J(Game()));
    EXPECT_EQ(IconOf(0), "<stock>");
}

TEST_F(Registration, AGameWhoseLogExistsIsRefusedAndTheLogLeftAsItIs) {
    Open();
    WriteFile(LogOf("ゲームC"), "someone's plays");
    Click(0);
    RegisterScript dialog({
        [&](GameRegisterDialog& d) { Enter(d, "ゲームC", Game(), "c.ico", "無", true); },
        [&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{"【 ゲームC 】 は既に存在します."});
            EXPECT_EQ(d.TitleEdit()->text(), "ゲームC");
            EXPECT_EQ(d.IconEdit()->text(), "c.ico");
            Cancel(d);
        },
    });
    EXPECT_TRUE(Choose("register"));
    EXPECT_FALSE(Slot(0, 0).IsRegistered());
    EXPECT_EQ(Title(0)->text(), "");
    EXPECT_EQ(ReadFile(LogOf("ゲームC")), "someone's plays");
}

}  // namespace
}  // namespace tovi::test
