// A game still cut when the launcher ends goes back into the catalogue: into its own place, else
// the first free place of its group, found by its name, else of any group, its log moving as a
// paste moves it. Where no place is free the user is asked; at the session's end nobody is, and
// the next start tells which game was left out and where its log is.

#include <QTest>
#include <optional>

#include "launcher/dialogs/group_name_dialog.h"
#include "launcher/shell/tovi_app.h"
#include "registration_fixture.h"

namespace tovi::test {
namespace {

constexpr const char* kNoPlace =
    "切り取った【 ゲームA 】を貼り付ける場所がありません．このまま終了すると，"
    "このゲームはメニューから外れます（ログは残ります）．終了しますか？";

// Every place of every group holds a game, ゲームA at slot 0 of group 0 with two plays.
std::vector<FixtureGame> FullCatalogue() {
    std::vector<FixtureGame> games;
    for (int g = 0; g < kGroupCount; ++g)
        for (int s = 0; s < kSlotsPerGroup; ++s)
            games.push_back({g, s, g + s == 0 ? "ゲームA" : "G" + std::to_string(g * 100 + s), "",
                             g + s == 0 ? std::vector<int>{60, 30} : std::vector<int>{}});
    return games;
}

class PutBack : public Registration {
protected:
    // Where the next start finds the game, by what "Tovi.ini" holds; the messages of that start
    // are left to the test.
    std::optional<SlotPlace> NextStartPlace(const std::string& title) {
        Document next(env.services, folder.Executable());
        for (int g = 0; g < kGroupCount; ++g)
            for (int s = 0; s < kSlotsPerGroup; ++s)
                if (next.Catalogue().Slot(g, s).Title() == J(title)) {
                    EXPECT_EQ(next.Catalogue().Slot(g, s).PlayCount(), 2) << "its plays came along";
                    return SlotPlace{g, s};
                }
        return std::nullopt;
    }
    // Cuts the game of the slot, as the user does from the menu.
    void CutSlot(int g, int s) {
        ClickTab(g);
        Click(s);
        ASSERT_TRUE(Choose("cut"));
    }
    // Registers ゲームC in the chosen slot through the dialog.
    void RegisterInChosenSlot() {
        RegisterScript dialog(
            {[&](GameRegisterDialog& d) { Enter(d, "ゲームC", Game(), "", "無", false); }});
        ASSERT_TRUE(Choose("register"));
    }
    std::string LogIn(const std::string& group, const std::string& title) const {
        return folder / (group + "/" + title + ".Log");
    }
};

}  // namespace
}  // namespace tovi::test

namespace tovi {
void PrintTo(const SlotPlace& p, std::ostream* os) { *os << p.group << "/" << p.slot; }
}  // namespace tovi

namespace tovi::test {
namespace {

TEST_F(PutBack, IntoItsOwnPlaceWhenItIsFree) {
    Open({{1, 3, "ゲームA", "", {60, 30}}, {1, 0, "ゲームB", "", {}}});
    CutSlot(1, 3);
    ClickTab(4);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(NextStartPlace("ゲームA"), (SlotPlace{1, 3}));
    EXPECT_TRUE(Exists(LogIn(GroupName(1), "ゲームA")));
}

TEST_F(PutBack, IntoTheFirstFreePlaceOfItsGroupWhenItsOwnIsTaken) {
    Open({{0, 0, "ゲームA", "", {60, 30}}, {0, 1, "ゲームB", "", {}}});
    CutSlot(0, 0);
    RegisterInChosenSlot();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(NextStartPlace("ゲームA"), (SlotPlace{0, 2}));
}

TEST_F(PutBack, IntoItsGroupUnderTheNameItWasGivenSinceTheCut) {
    Open({{1, 3, "ゲームA", "", {60, 30}}});
    CutSlot(1, 3);
    ModalScript<GroupNameDialog> name({[](GroupNameDialog& d) {
        d.NameEdit()->setText("改名");
        d.OkButton()->click();
    }});
    ASSERT_TRUE(Choose("renameGroup"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(NextStartPlace("ゲームA"), (SlotPlace{1, 3}));
    EXPECT_TRUE(Exists(LogIn("改名", "ゲームA")));
}

// Its group was replaced by a new one: the game goes to the first free place of any group, and
// its log moves into that group's folder.
TEST_F(PutBack, IntoTheFirstFreePlaceOfAnyGroupWhenItsGroupIsGone) {
    Open({{2, 4, "ゲームA", "", {60, 30}}, {0, 0, "ゲームB", "", {}}});
    CutSlot(2, 4);
    ModalScript<GroupNameDialog> name({[](GroupNameDialog& d) {
        d.NameEdit()->setText("新");
        d.OkButton()->click();
    }});
    ASSERT_TRUE(Choose("newGroup"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(NextStartPlace("ゲームA"), (SlotPlace{0, 1}));
    EXPECT_FALSE(Exists(LogIn(GroupName(2), "ゲームA")));
    EXPECT_EQ(ReadFile(LogIn(GroupName(0), "ゲームA")).size(), 2 * 66u);
}

TEST_F(PutBack, WithNoPlaceFreeTheUserIsAskedNoKeepsTheLauncherOpenYesEndsItTheLogStays) {
    Open(FullCatalogue());
    CutSlot(0, 0);
    RegisterInChosenSlot();
    env.prompter.Answer({false});
    EXPECT_FALSE(window->close());
    EXPECT_EQ(env.prompter.Take(), Texts{kNoPlace});
    EXPECT_EQ(env.prompter.TakeDefaults(), std::vector{platform::FakePrompter::DefaultButton::No})
        << "Enter keeps the launcher open";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(doc->Clipboard().Full());
    EXPECT_TRUE(Action("paste")->isEnabled()) << "the game can still be pasted";

    env.prompter.Answer({true});
    EXPECT_TRUE(window->close());
    EXPECT_EQ(env.prompter.Take(), Texts{kNoPlace});
    EXPECT_EQ(NextStartPlace("ゲームA"), std::nullopt);
    EXPECT_EQ(ReadFile(LogIn(GroupName(0), "ゲームA")).size(), 2 * 66u);
    EXPECT_FALSE(Exists(folder / "Tovi.cut")) << "the user knows: the next start says nothing";
}

// At the session's end nobody answers: a game with a place goes back silently, one without is
// left out and the next start says so, once.
TEST_F(PutBack, AtTheSessionsEndNothingIsAskedAndTheNextStartTellsOfTheGameLeftOut) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "no place free" : "a place free");
        WriteCatalogue(folder, full ? FullCatalogue()
                                    : std::vector<FixtureGame>{{0, 0, "ゲームA", "", {60, 30}}});
        ToviApp app(env.services, folder.Executable(), &services, &dialogs);
        ASSERT_TRUE(app.Start());
        LauncherWindow& appWindow = *app.Window();
        appWindow.findChild<LauncherForm*>()->ChooseSlot(0);
        appWindow.findChild<QAction*>("cut")->trigger();
        if (full) {
            RegisterScript dialog(
                {[&](GameRegisterDialog& d) { Enter(d, "ゲームC", Game(), "", "無", false); }});
            appWindow.findChild<QAction*>("register")->trigger();
        }
        app.EndSession();
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.Document() == nullptr; }, 5000));
        EXPECT_TRUE(env.prompter.Take().empty()) << "nothing was asked";

        EXPECT_EQ(NextStartPlace("ゲームA"), full ? std::nullopt : std::optional(SlotPlace{0, 0}));
        Texts told;
        if (full)
            told = {
                "前回の終了時, 切り取った【 ゲームA 】を貼り付ける場所がなかったため, "
                "このゲームはメニューから外れました．\n\nログは次の場所に残っています．\n" +
                LogIn(GroupName(0), "ゲームA")};
        EXPECT_EQ(env.prompter.Take(), told);
        EXPECT_FALSE(Exists(folder / "Tovi.cut"));
        NextStartPlace("ゲームA");
        EXPECT_TRUE(env.prompter.Take().empty()) << "told once";
    }
}

}  // namespace
}  // namespace tovi::test
