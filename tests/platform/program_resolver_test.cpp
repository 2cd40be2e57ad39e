// What a program text names, found the one way the play, registration's check and the icon
// use: a program without a folder, or relative to one, in the program folder; never on PATH,
// never in the launcher's current folder; letter case ignored only for Windows programs.

#include "platform/processes/program_resolver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/script_game.h"
#include "tests/support/stand_in_tool.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/pe_builder.h"

namespace tovi::platform {
namespace {

class ProgramResolverTest : public testing::Test {
protected:
    ProgramResolverTest() {
        test::WriteScriptGame(folder / "game.sh", "exit 0");
        test::WriteScriptGame(folder / "My Game", "exit 0");
        test::MakeDir(folder / "games");
        test::WriteScriptGame(folder / "games/run", "exit 0");
        test::WriteFile(folder / "notes.txt", "not a program");
        test::WriteFile(folder / "game.exe", test::BuildPe(test::kI386, false, {}).bytes);
        // Beside the launcher's current folder and on PATH: neither is ever looked in.
        test::MakeDir(elsewhere / "bin");
        test::WriteScriptGame(elsewhere / "here.sh", "exit 0");
        test::WriteScriptGame(elsewhere / "bin/onpath", "exit 0");
        if (::chdir(elsewhere.Path().c_str()) != 0) ADD_FAILURE() << "chdir";
        environment.Set("PATH", elsewhere / "bin");
        environment.Set("HOME", folder / "home");
    }
    ~ProgramResolverTest() override {
        if (::chdir("/") != 0) ADD_FAILURE() << "chdir";
    }

    test::TempFolder folder, elsewhere;
    LinuxFileSystem files;
    Environment environment;
    ProgramResolver programs{files, environment, folder.Path()};
};

TEST_F(ProgramResolverTest, AProgramWithoutAFolderIsFoundInTheProgramFolderAndStartsThere) {
    struct Case {
        const char* text;
        std::string file;  // empty: none is found
        std::vector<std::string> arguments;
        bool windows = false;
    } cases[] = {
        {"game.sh", folder / "game.sh", {}},
        {"game.sh -x \"a b\"", folder / "game.sh", {"-x", "a b"}},
        {"My Game -w", folder / "My Game", {"-w"}},
        {"\"My Game\" -w", folder / "My Game", {"-w"}},
        {"games/run 1", folder / "games/run", {"1"}},
        {"./game.sh", folder / "./game.sh", {}},
        // A Windows program's name is found whatever its case, as Windows finds it.
        {"game.exe", folder / "game.exe", {}, true},
        {"GAME.EXE /x", folder / "game.exe", {"/x"}, true},
        // A native program's name is matched exactly, as Linux matches it.
        {"GAME.SH", "", {}},
        {"notes.txt", "", {}},
        {"missing.sh", "", {}},
        {"here.sh", "", {}},
        {"onpath", "", {}},
        {"sh", "", {}},
    };
    for (const auto& c : cases) {
        ProgramResolution got = programs.Resolve(test::J(c.text));
        EXPECT_EQ(got.file, c.file) << c.text;
        EXPECT_EQ(got.windows, c.windows) << c.text;
        if (c.file.empty()) {
            EXPECT_FALSE(got.ProgramExists()) << c.text;
            EXPECT_EQ(got.problem, StartProblem::NoProgram) << c.text;
            continue;
        }
        if (c.windows) continue;  // Wine's part is the Wine tests' business
        if (!got.command) {
            ADD_FAILURE() << "no command: " << c.text;
            continue;
        }
        EXPECT_EQ(got.command->program, c.file) << c.text;
        EXPECT_EQ(got.command->arguments, c.arguments) << c.text;
        EXPECT_EQ(got.command->folder, c.file.substr(0, c.file.rfind('/'))) << c.text;
    }
}

// CP932 reads 0x8160 back as U+FF5E: a folder named on Linux with U+301C is found under that
// form too, and a file named with U+FF5E is found first.
TEST_F(ProgramResolverTest, AStoredPathFindsAFileNamedWithTheJisFormsOfItsCharacters) {
    test::MakeDir(folder / "波\u301C\u2212");
    test::WriteScriptGame(folder / "波\u301C\u2212/run", "exit 0");
    ProgramResolution got = programs.Resolve(test::J("波\uFF5E\uFF0D/run -x"));
    EXPECT_EQ(got.file, folder / "波\u301C\u2212/run");
    ASSERT_TRUE(got.command);
    EXPECT_EQ(got.command->arguments, std::vector<std::string>{"-x"});
    test::MakeDir(folder / "波\uFF5E\uFF0D");
    test::WriteScriptGame(folder / "波\uFF5E\uFF0D/run", "exit 0");
    EXPECT_EQ(programs.Resolve(test::J("波\uFF5E\uFF0D/run")).file, folder / "波\uFF5E\uFF0D/run");
}

}  // namespace
}  // namespace tovi::platform
