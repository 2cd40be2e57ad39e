// What registration stores: the program text whole when it names a program, the drive entry
// as its letter, and the paths the choosers give.

#include "registration_fixture.h"

namespace tovi::test {
namespace {

// The program is found the way a play starts it: arguments after it are kept, and a path that
// names no program is refused.
struct ProgramCase {
    const char* name;
    std::string text;  // "{dir}" stands for the program folder
    bool accepted;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class ProgramText : public Registration, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(ProgramText, IsAcceptedAndStoredWholeOnlyWhenItNamesAProgram) {
    WriteScriptGame(folder / "Setup.EXE", "exit 0");
    MakeDir(folder / "my game");
    WriteScriptGame(folder / "my game/run", "exit 0");
    WriteFile(folder / "readme.txt", "not a program");
    std::string text = GetParam().text;
    if (auto at = text.find("{dir}"); at != std::string::npos) text.replace(at, 5, folder.Path());
    Open();
    Click(0);
    std::vector<RegisterScript::Act> acts{
        [&](GameRegisterDlg& d) { Enter(d, "ゲーム", text, "", "無", false); }};
    if (!GetParam().accepted) {
        acts.push_back([&](GameRegisterDlg& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kNoPath});
            EXPECT_EQ(d.ProgramEdit()->text(), Q(text));
            Cancel(d);
        });
    }
    {
        RegisterScript dialog(acts);
        EXPECT_TRUE(Choose(res::ID_GAME_REGISTER));
    }
    EXPECT_EQ(doc->Slot(0, 0).IsRegistered(), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_EQ(doc->Slot(0, 0).ProgramPath(), J(text));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProgramText,
    ::testing::Values(ProgramCase{"WithArguments", "{dir}/Setup.EXE -full \"a b\"", true},
                      ProgramCase{"QuotedWithBlanks", "\"{dir}/my game/run\" -w", true},
                      ProgramCase{"UnquotedWithBlanks", "{dir}/my game/run -w", true},
                      ProgramCase{"RelativeToTheProgramFolder", "./Setup.EXE -x", true},
                      ProgramCase{"NotExecutable", "{dir}/readme.txt", false},
                      ProgramCase{"AFolder", "{dir}/my game", false},
                      ProgramCase{"Missing", "{dir}/game.exe", false}),
    [](const auto& test) { return test.param.name; });

TEST_F(Registration, NoCdRomIsStoredAsRAndReopensSelectedAnEmptiedSlotOpensWithNone) {
    Open({{0, 5, "ゲームA", "", {}}});
    Click(0);
    {
        RegisterScript dialog(
            {[&](GameRegisterDlg& d) { Enter(d, "ゲームB", Game(), "", "無", false); }});
        EXPECT_TRUE(Choose(res::ID_GAME_REGISTER));
    }
    EXPECT_EQ(doc->Slot(0, 0).Drive(), 'R');
    {
        RegisterScript dialog({[&](GameRegisterDlg& d) {
            EXPECT_EQ(d.DriveCombo()->currentIndex(), 14);
            EXPECT_EQ(d.DriveCombo()->currentText(), "無");
            Cancel(d);
        }});
        EXPECT_TRUE(Choose(res::ID_GAME_REGISTER));
    }
    Click(5);
    env.prompter.Answer({true});
    EXPECT_TRUE(Choose(res::ID_GAME_DELETE));
    EXPECT_EQ(env.prompter.Take(), Texts{"【 ゲームA 】 を削除してよろしいですか？"});
    RegisterScript dialog({[&](GameRegisterDlg& d) {
        EXPECT_EQ(d.DriveCombo()->currentIndex(), -1);
        EXPECT_EQ(d.DriveCombo()->currentText(), "");
        Cancel(d);
    }});
    EXPECT_TRUE(Choose(res::ID_GAME_REGISTER));
}

TEST_F(Registration, TheChoosersFillInTheProgramAndTheIconPaths) {
    MakeDir(folder / "ゲーム");
    std::string program = WriteScriptGame(folder / "ゲーム/game", "exit 0");
    std::string icon = folder / "icons/a.ico";
    chooser.Answer({program, icon, std::nullopt});
    Open();
    Click(0);
    RegisterScript dialog({[&](GameRegisterDlg& d) {
        d.BrowseProgramButton()->click();
        EXPECT_EQ(d.ProgramEdit()->text(), Q(program));
        EXPECT_EQ(d.IconEdit()->text(), Q(program));
        d.BrowseIconButton()->click();
        d.BrowseIconButton()->click();  // cancelled: the path stays
        EXPECT_EQ(d.ProgramEdit()->text(), Q(program));
        EXPECT_EQ(d.IconEdit()->text(), Q(icon));
        d.TitleEdit()->setText("ゲーム");
        d.DriveCombo()->setCurrentIndex(14);
        d.OkButton()->click();
    }});
    EXPECT_TRUE(Choose(res::ID_GAME_REGISTER));
    // Both start in the working folder, the program folder; programs are shown by their
    // permission first, and "*.exe" stays.
    platform::OpenFileRequest programFiles{
        {}, "exe", {{J("実行ﾌｧｲﾙ"), {}, true}, {J("ｹﾞｰﾑﾀｲﾄﾙ (*.exe)"), {"*.exe"}}}};
    platform::OpenFileRequest icons{
        {}, "exe", {{J("ｱｲｺﾝﾌｧｲﾙ (*.ico,*.exe,)"), {"*.ico", "*.exe"}}}};
    EXPECT_EQ(chooser.TakeRequests(), (std::vector{programFiles, icons, icons}));
    EXPECT_EQ(doc->Slot(0, 0).ProgramPath(), J(program));
    EXPECT_EQ(doc->Slot(0, 0).IconPath(), J(icon));
}

}  // namespace
}  // namespace tovi::test
