// What registration stores: the program text whole when it names a program, the drive entry
// as its letter, and the paths the choosers give.

#include <filesystem>

#include "registration_fixture.h"
#include "tests/wine/pe_builder.h"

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
        [&](GameRegisterDialog& d) { Enter(d, "ゲーム", text, "", "無", false); }};
    if (!GetParam().accepted) {
        acts.push_back([&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kNoPath});
            EXPECT_EQ(d.ProgramEdit()->text(), Q(text));
            Cancel(d);
        });
    }
    {
        RegisterScript dialog(acts);
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_EQ(Slot(0, 0).IsRegistered(), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_EQ(Slot(0, 0).ProgramPath(), J(text));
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

TEST_F(Registration, NoCdRomIsStoredAsRAndReopensSelectedAnEmptiedSlotOpensWithNoneToo) {
    Open({{0, 5, "ゲームA", "", {}}});
    Click(0);
    {
        RegisterScript dialog(
            {[&](GameRegisterDialog& d) { Enter(d, "ゲームB", Game(), "", "無", false); }});
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_EQ(Slot(0, 0).Entry().drive, 'R');
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) {
            EXPECT_EQ(d.DriveCombo()->currentIndex(), 14);
            EXPECT_EQ(d.DriveCombo()->currentText(), "無");
            Cancel(d);
        }});
        EXPECT_TRUE(Choose("register"));
    }
    // An emptied slot holds 0xFF: a new game there starts at "無" like any other.
    Click(5);
    env.prompter.Answer({true});
    EXPECT_TRUE(Choose("delete"));
    EXPECT_EQ(env.prompter.Take(), Texts{"【 ゲームA 】 を削除してよろしいですか？"});
    RegisterScript dialog({[&](GameRegisterDialog& d) {
        EXPECT_EQ(d.DriveCombo()->currentText(), "無");
        Cancel(d);
    }});
    EXPECT_TRUE(Choose("register"));
}

// The first registration of a new user: a title and a program, nothing else touched.
TEST_F(Registration, ATitleAndAProgramAloneRegisterAGameThatNeedsNoDisc) {
    Open();
    Click(7);
    RegisterScript dialog({[&](GameRegisterDialog& d) {
        d.TitleEdit()->setText("はじめてのゲーム");
        d.ProgramEdit()->setText(Q(Game()));
        d.OkButton()->click();
    }});
    EXPECT_TRUE(Choose("register"));
    EXPECT_TRUE(env.prompter.Take().empty()) << "no drive is asked for";
    EXPECT_EQ(Title(7)->text(), "はじめてのゲーム");
    EXPECT_EQ(Slot(0, 7).Entry().drive, 'R');
}

// A game brought from another catalogue may hold a drive byte that is no entry of the list: it
// shows as "無" and stays as it was unless another entry is chosen.
struct StoredDriveCase {
    const char* name;
    std::string line;  // the drive line of "Tovi.ini"
    char byte;
};

void PrintTo(const StoredDriveCase& c, std::ostream* os) { *os << c.name; }

class StoredDrive : public Registration, public ::testing::WithParamInterface<StoredDriveCase> {
protected:
    void SetUp() override {
        Registration::SetUp();
        drives.AddDrives("D");
        WriteCatalogue(folder, {{0, 0, "ゲームA", "", {}}});
        std::string ini = ReadFile(folder / "Tovi.ini");
        std::string entry = J("ゲームA") + "\n" + Game() + "\n\nR\n";
        ini.replace(ini.find(entry), entry.size(),
                    J("ゲームA") + "\n" + Game() + "\n\n" + GetParam().line + "\n");
        WriteFile(folder / "Tovi.ini", ini);
        Build();
        window->show();
        Click(0);
        ASSERT_EQ(Slot(0, 0).Entry().drive, GetParam().byte);
    }
};

TEST_P(StoredDrive, ShowsAsNoneAndIsKeptUnlessAnotherEntryIsChosen) {
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) {
            EXPECT_EQ(d.DriveCombo()->currentText(), "無");
            d.AutoBox()->setChecked(false);
            d.OkButton()->click();
        }});
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(Slot(0, 0).Entry().drive, GetParam().byte) << "kept as stored";
    EXPECT_EQ(Slot(0, 0).Entry().mode, 0) << "the rest was stored";
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) {
            EXPECT_EQ(d.DriveCombo()->currentText(), "無");
            d.DriveCombo()->setCurrentIndex(0);
            d.OkButton()->click();
        }});
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_EQ(Slot(0, 0).Entry().drive, 'D');
}

INSTANTIATE_TEST_SUITE_P(Bytes, StoredDrive,
                         ::testing::Values(StoredDriveCase{"EmptyLine", "", '\0'},
                                           StoredDriveCase{"DriveC", "C", 'C'},
                                           StoredDriveCase{"LowerCase", "e", 'e'}),
                         [](const auto& test) { return test.param.name; });

const platform::OpenFileRequest kProgramFiles{{},
                                              "exe",
                                              {{J("実行ﾌｧｲﾙ"), {}, true},
                                               {J("ｹﾞｰﾑﾀｲﾄﾙ (*.exe)"), {"*.exe"}},
                                               {J("すべてのファイル (*)"), {}}}};
const platform::OpenFileRequest kIconFiles{
    {},
    "exe",
    {{J("ｱｲｺﾝﾌｧｲﾙ (*.ico,*.exe,*.png,*.xpm,*.svg)"), {"*.ico", "*.exe", "*.png", "*.xpm", "*.svg"}},
     {J("すべてのファイル (*)"), {}}}};

platform::OpenFileRequest StartingIn(platform::OpenFileRequest request, const std::string& folder) {
    request.startFolder = folder;
    return request;
}

TEST_F(Registration, TheChoosersFillInTheProgramAndTheIconPathsAndOpenBesideThem) {
    environment.Set("HOME", folder / "home");
    MakeDir(folder / "ゲーム");
    MakeDir(folder / "icons");
    std::string program = WriteScriptGame(folder / "ゲーム/game", "exit 0");
    std::string icon = folder / "icons/a.png";
    chooser.Answer({program, icon, std::nullopt});
    Open();
    Click(0);
    RegisterScript dialog({[&](GameRegisterDialog& d) {
        d.BrowseProgramButton()->click();
        EXPECT_EQ(d.ProgramEdit()->text(), Q(program));
        EXPECT_EQ(d.IconEdit()->text(), Q(program));
        d.BrowseIconButton()->click();
        d.BrowseIconButton()->click();  // cancelled: the path stays
        EXPECT_EQ(d.ProgramEdit()->text(), Q(program));
        EXPECT_EQ(d.IconEdit()->text(), Q(icon));
        d.TitleEdit()->setText("ゲーム");
        d.OkButton()->click();
    }});
    EXPECT_TRUE(Choose("register"));
    // The first look starts at home; each later one beside the file its field names. Programs
    // are shown by their permission first, "*.exe" stays, and every file can be shown.
    EXPECT_EQ(chooser.TakeRequests(), (std::vector{StartingIn(kProgramFiles, folder / "home"),
                                                   StartingIn(kIconFiles, folder / "ゲーム"),
                                                   StartingIn(kIconFiles, folder / "icons")}));
    EXPECT_EQ(Slot(0, 0).ProgramPath(), J(program));
    EXPECT_EQ(Slot(0, 0).IconPath(), J(icon));
}

// Where the program's chooser opens for what its field holds: a program with its arguments or
// a Windows path through the Wine prefix, by the program's own file; a folder, or a file gone
// whose folder is there; else the home.
struct StartCase {
    const char* name;
    std::string text;    // "{dir}" stands for the program folder
    std::string folder;  // the same; "{home}" for the home
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class ChooserStart : public Registration, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ChooserStart, OpensBesideWhatTheFieldNames) {
    auto place = [this](std::string text) {
        using Mark = std::pair<std::string, std::string>;
        for (const auto& [mark, by] :
             {Mark{"{dir}", folder.Path()}, Mark{"{home}", folder / "home"}})
            if (auto at = text.find(mark); at != std::string::npos)
                text.replace(at, mark.size(), by);
        return text;
    };
    environment.Set("HOME", folder / "home");
    environment.Set("WINEPREFIX", folder / "prefix");
    MakeDir(folder / "prefix");
    MakeDir(folder / "prefix/dosdevices");
    MakeDir(folder / "drive_c");
    MakeDir(folder / "drive_c/Games");
    MakeDir(folder / "drive_c/Games/Star");
    WriteFile(folder / "drive_c/Games/Star/STAR.EXE", BuildPe(kI386, false, {}).bytes);
    std::filesystem::create_directory_symlink(folder / "drive_c", folder / "prefix/dosdevices/c:");
    MakeDir(folder / "games");
    WriteScriptGame(folder / "games/run", "exit 0");
    chooser.Answer({std::nullopt});
    Open();
    Click(0);
    RegisterScript dialog({[&](GameRegisterDialog& d) {
        d.ProgramEdit()->setText(Q(place(GetParam().text)));
        d.BrowseProgramButton()->click();
        Cancel(d);
    }});
    EXPECT_TRUE(Choose("register"));
    EXPECT_EQ(chooser.TakeRequests(),
              std::vector{StartingIn(kProgramFiles, place(GetParam().folder))});
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ChooserStart,
    ::testing::Values(StartCase{"Empty", "", "{home}"},
                      StartCase{"AProgramWithArguments", "{dir}/games/run -w", "{dir}/games"},
                      StartCase{"ANameInTheProgramFolder", "game.sh", "{dir}"},
                      StartCase{"AWindowsPathWithArguments", "C:\\games\\star\\star.exe /w",
                                "{dir}/prefix/dosdevices/c:/Games/Star"},
                      StartCase{"AFolder", "{dir}/games", "{dir}/games"},
                      StartCase{"AFileGoneFromItsFolder", "{dir}/games/old", "{dir}/games"},
                      StartCase{"NothingThere", "/nowhere/at/all", "{home}"}),
    [](const auto& test) { return test.param.name; });

// A wave dash typed on Linux is U+301C, which CP932 holds as 0x8160 and reads back as U+FF5E:
// such a title is stored and shown in that form, and a program in a folder named with U+301C is
// still found, registered and played. In paths "¥" and "‾" are the bytes of '\' and '~'.
TEST_F(Registration, JisFormsAndTheYenSignAreStoredAsCp932HoldsThem) {
    MakeDir(folder / "波\u301C");
    std::string program = WriteScriptGame(folder / "波\u301C/game", runs.NoteLine());
    Open();
    Click(0);
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) {
            d.TitleEdit()->setText(QString::fromUtf8("波\u301Cダッシュ"));
            d.ProgramEdit()->setText(Q(program));
            d.IconEdit()->setText(QString::fromUtf8("C:¥Games¥波\u301C‾.ico"));
            d.AutoBox()->setChecked(true);
            d.OkButton()->click();
        }});
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_TRUE(env.prompter.Take().empty());
    const std::string waveDash = "\x81\x60";  // CP932's one code for both wave dashes
    EXPECT_EQ(Slot(0, 0).Title(), J("波") + waveDash + J("ダッシュ"));
    EXPECT_EQ(Slot(0, 0).ProgramPath(), J(folder / "波") + waveDash + "/game");
    EXPECT_EQ(Slot(0, 0).IconPath(), "C:\\Games\\" + J("波") + waveDash + "~.ico");
    EXPECT_EQ(Title(0)->text(), QString::fromUtf8("波\uFF5Eダッシュ")) << "shown as CP932 reads it";
    EXPECT_TRUE(Exists(LogOf("波\uFF5Eダッシュ")));
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) {
            EXPECT_EQ(d.ProgramEdit()->text(), Q(folder / "波\uFF5E/game"));
            Cancel(d);
        }});
        EXPECT_TRUE(Choose("register"));
    }
    Click(0);
    EXPECT_EQ(Runs(), 1) << "the program in the folder named with U+301C plays";
}

}  // namespace
}  // namespace tovi::test
