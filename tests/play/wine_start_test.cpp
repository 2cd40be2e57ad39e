// A Windows game's play: its program text, a Windows path or a Windows program's file, is
// started through Wine. A stand-in "wine" on the PATH notes what it was given; a Wine prefix
// with its drive links is built in the test.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "play_fixture.h"
#include "tests/wine/pe_builder.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;

// A Windows program of the given processor, as small as the reader takes it.
std::string Pe(std::uint16_t machine) { return BuildPe(machine, machine == kAmd64, {}).bytes; }

class WineStart : public PlayFixture {
protected:
    WineStart() {
        oldPath_ = getenv("PATH") ? getenv("PATH") : "";
        MakeDir(folder / "prefix/dosdevices");
        MakeDir(folder / "prefix/drive_c/Games/Star");
        MakeDir(folder / "prefix/drive_c/Games/My Game");
        std::filesystem::create_directory_symlink("../drive_c", folder / "prefix/dosdevices/c:");
        WriteFile(folder / "prefix/drive_c/Games/Star/STAR.EXE", Pe(kAmd64));
        WriteFile(folder / "prefix/drive_c/Games/My Game/Run.exe", Pe(kAmd64));
        MakeDir(folder / "bin");
        // Wine as it is installed, with both loaders: its command leads to the packaged script.
        MakeDir(folder / "wine/bin");
        MakeDir(folder / "wine/lib/wine");
        WriteScriptGame(folder / "wine/bin/wine-stable",
                        "printf '%s\\n' \"$@\" > '" + (folder / "wine-args") + "'\n" + "pwd > '" +
                            (folder / "wine-cwd") + "'\n" + "printf '%s\\n' " +
                            "\"$WINEPREFIX\" \"$WINEDEBUG\" \"$WINEDLLOVERRIDES\" > '" +
                            (folder / "wine-env") + "'");
        WriteScriptGame(folder / "wine/lib/wine/wine64", "exit 0");
        WriteScriptGame(folder / "wine/lib/wine/wine", "exit 0");
        std::filesystem::create_symlink(folder / "wine/bin/wine-stable", folder / "bin/wine");
        setenv("PATH", (folder / "bin").c_str(), 1);
        setenv("WINEPREFIX", (folder / "prefix").c_str(), 1);
        unsetenv("WINEDEBUG");
        unsetenv("WINEDLLOVERRIDES");
        environment = platform::Environment::OfProcess();
    }
    ~WineStart() override {
        setenv("PATH", oldPath_.c_str(), 1);
        unsetenv("WINEPREFIX");
    }
    std::string Star() const { return folder / "prefix/dosdevices/c:/Games/Star/STAR.EXE"; }

private:
    std::string oldPath_;
};

TEST_F(WineStart, AWindowsPathStartsThroughWineInTheGamesFolderWithItsArguments) {
    Register(J("C:\\Games\\star\\star.exe -window \"two words\""));
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(ReadFile(folder / "wine-args"), Star() + "\n-window\ntwo words\n");
    EXPECT_EQ(ReadFile(folder / "wine-cwd"),
              std::filesystem::canonical(folder / "prefix/drive_c/Games/Star").string() + "\n");
    EXPECT_EQ(ReadFile(folder / "wine-env"), folder / "prefix" + "\n-all\nwinemenubuilder.exe=d\n");
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(WineStart, TheUsersWineSettingsAreKeptAndTheMenuBuilderStillTurnedOff) {
    setenv("WINEDEBUG", "+relay", 1);
    setenv("WINEDLLOVERRIDES", "d3d9=n", 1);
    environment = platform::Environment::OfProcess();
    Register(J("\"C:\\Games\\My Game\\Run.exe\""));
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(ReadFile(folder / "wine-env"),
              folder / "prefix" + "\n+relay\nd3d9=n;winemenubuilder.exe=d\n");
    unsetenv("WINEDEBUG");
    unsetenv("WINEDLLOVERRIDES");
}

TEST_F(WineStart, AWindowsProgramsFileWithoutExecuteBitStartsThroughWineToo) {
    WriteFile(folder / "games/old game.exe", Pe(kI386));  // as copied from a Windows partition
    Register(folder / "games/old game.exe -x");
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(ReadFile(folder / "wine-args"), folder / "games/old game.exe\n-x\n");
}

TEST_F(WineStart, AWindowsGameFromItsDiscFindsTheDiscUnderItsDriveLetter) {
    drives.SetMountable('E', folder / "media/GAME");
    Register(J("C:\\Games\\Star\\star.exe"), 'E');
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(std::filesystem::read_symlink(folder / "prefix/dosdevices/e:"),
              folder / "media/GAME");
    EXPECT_EQ(std::filesystem::read_symlink(folder / "prefix/dosdevices/e::"), "/dev/sr1");
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(WineStart, ANativeProgramStartsAsItIs) {
    Register(CountingGame());
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(Runs(), 1);
    EXPECT_FALSE(Exists(folder / "wine-args"));
}

// What the user is told when a Windows game cannot start; nothing is started or recorded.
struct Refused {
    const char* name;
    const char* text;  // the program text (UTF-8)
    void (*arrange)(const TempFolder&);
    const char* said;
};

class WineRefusal : public WineStart, public testing::WithParamInterface<Refused> {};

TEST_P(WineRefusal, SaysWhyAndStartsNothing) {
    if (GetParam().arrange) GetParam().arrange(folder);
    Register(J(GetParam().text));
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(), (Texts{GetParam().said}));
    EXPECT_FALSE(Exists(folder / "wine-args"));
    EXPECT_EQ(slot.PlayCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WineRefusal,
    testing::Values(
        Refused{
            "NoDriveLink", "D:\\setup.exe", nullptr,
            "申し訳ございません．\n\n【 テスト 】 のドライブ D: が Wine に設定されていません．"},
        Refused{"FileMissing", "C:\\Games\\Star\\none.exe", nullptr,
                "申し訳ございません．\n\n【 テスト 】 の実行ファイルが見つかりません．"},
        Refused{
            "LeavesTheDrive", "C:\\Games\\..\\..\\..\\etc\\passwd", nullptr,
            "申し訳ございません．\n\n【 テスト 】 の実行ファイルがドライブの外を指しています．"},
        Refused{"NoWine", "C:\\Games\\Star\\star.exe",
                [](const TempFolder& f) { std::filesystem::remove(f / "bin/wine"); },
                "申し訳ございません．\n\n【 テスト 】 の起動には Wine が必要です．\n"
                "Wine がインストールされていません．"},
        Refused{"No32BitWine", "C:\\Games\\Star\\star.exe",
                [](const TempFolder& f) {
                    WriteFile(f / "prefix/drive_c/Games/Star/STAR.EXE", Pe(kI386));
                    std::filesystem::remove(f / "wine/lib/wine/wine");
                },
                "申し訳ございません．\n\n【 テスト 】 は32ビットのゲームです．\n"
                "32ビット版の Wine (wine32:i386) がインストールされていません．"}),
    [](const testing::TestParamInfo<Refused>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tovi::test
