// A Windows game's play: its program text, a Windows path or a Windows program's file, is
// started through Wine. A stand-in "wine" on the PATH notes what it was given; a Wine prefix
// with its drive links is built in the test.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/fake/fake_disc_images.h"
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
        // The link is relative and resolves from dosdevices, so it leads to the prefix's own
        // drive_c.
        std::filesystem::create_directory_symlink("../drive_c", folder / "prefix/dosdevices/c:");
        // Upper case on disk, while the tests register star.exe: the file has to be found without
        // regard to case.
        WriteFile(folder / "prefix/drive_c/Games/Star/STAR.EXE", Pe(kAmd64));
        WriteFile(folder / "prefix/drive_c/Games/My Game/Run.exe", Pe(kAmd64));
        MakeDir(folder / "bin");
        // Wine as it is installed, with both loaders: its command leads to the packaged script.
        MakeDir(folder / "wine/bin");
        MakeDir(folder / "wine/lib/wine");
        // One argument goes on each line, so an argument with a space in it can be told from two.
        // LC_ALL is noted as "unset" when it is missing, which an empty value would not show. The
        // sleep at the end runs by its full path, since this PATH does not lead to it, and through
        // exec, so that it keeps the script's pid.
        WriteScriptGame(
            folder / "wine/bin/wine-stable",
            "printf '%s\\n' \"$@\" > '" + (folder / "wine-args") + "'\n" + "pwd > '" +
                (folder / "wine-cwd") + "'\n" + "printf '%s\\n' " +
                "\"$WINEPREFIX\" \"$WINEDEBUG\" \"$WINEDLLOVERRIDES\" > '" + (folder / "wine-env") +
                "'\n" + "printf '%s\\n' \"${LC_ALL-unset}\" " + "\"$PATH\" > '" +
                (folder / "wine-locale") + "'\n" +
                // What the game finds at its disc's letter, while it runs (shell
                // built-ins only: PATH holds nothing but `wine`).
                "d=\"$WINEPREFIX/dosdevices/p:\"; if [ -e \"$d\" ]; then " +
                "read -r l < \"$d/.windows-label\"; read -r t < \"$d/README.TXT\"; " +
                "printf '%s\\n' \"$l\" \"$t\" > '" + (folder / "wine-disc") + "'; fi\n" +
                "while read -r line; do case \"$line\" in '\"p:\"=\"cdrom\"') " + "echo cdrom > '" +
                (folder / "wine-type") + "';; esac; done < " + "\"$WINEPREFIX/system.reg\"\n" +
                "if [ -n \"$STAND_IN_SLEEP\" ]; then exec /bin/sleep \"$STAND_IN_SLEEP\"; fi");
        // The two loaders do nothing and the script never calls them; what counts is that they
        // exist. The No32BitWine case removes the second one to be refused.
        WriteScriptGame(folder / "wine/lib/wine/wine64", "exit 0");
        WriteScriptGame(folder / "wine/lib/wine/wine", "exit 0");
        // The command on the PATH is a link into another folder, and the loaders lie near its
        // target, not near the link.
        std::filesystem::create_symlink(folder / "wine/bin/wine-stable", folder / "bin/wine");
        setenv("PATH", (folder / "bin").c_str(), 1);
        setenv("WINEPREFIX", (folder / "prefix").c_str(), 1);
        // Cleared so that settings of whoever runs the tests cannot replace the defaults expected
        // in wine-env.
        unsetenv("WINEDEBUG");
        unsetenv("WINEDLLOVERRIDES");
        // Taken last, after the changes above; an earlier snapshot would still hold the old PATH
        // and prefix.
        environment = platform::Environment::OfProcess();
    }
    ~WineStart() override {
        setenv("PATH", oldPath_.c_str(), 1);
        unsetenv("WINEPREFIX");
    }
    // The path Wine is expected to be given: through the drive's link, not resolved to drive_c,
    // and in the letter case found on disk.
    std::string Star() const { return folder / "prefix/dosdevices/c:/Games/Star/STAR.EXE"; }

private:
    std::string oldPath_;
};

// The typed path differs from the disk in case and in separators, and the quotes keep "two words"
// one argument.
TEST_F(WineStart, AWindowsPathStartsThroughWineInTheGamesFolderWithItsArguments) {
    Register(J("C:\\Games\\star\\star.exe -window \"two words\""));
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(ReadFile(folder / "wine-args"), Star() + "\n-window\ntwo words\n");
    // Here the c: link is resolved, while the program's path in wine-args keeps it.
    EXPECT_EQ(ReadFile(folder / "wine-cwd"),
              std::filesystem::canonical(folder / "prefix/drive_c/Games/Star").string() + "\n");
    // The three lines are the prefix, WINEDEBUG and WINEDLLOVERRIDES. With neither of the last two
    // set by the user, debug output is silenced by -all and winemenubuilder.exe is disabled, which
    // keeps Wine from adding menu entries to the desktop.
    EXPECT_EQ(ReadFile(folder / "wine-env"), folder / "prefix" + "\n-all\nwinemenubuilder.exe=d\n");
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(WineStart, TheUsersWineSettingsAreKeptAndTheMenuBuilderStillTurnedOff) {
    setenv("WINEDEBUG", "+relay", 1);
    setenv("WINEDLLOVERRIDES", "d3d9=n", 1);
    // The constructor's snapshot was taken with both variables unset, so it has to be renewed
    // here.
    environment = platform::Environment::OfProcess();
    Register(J("\"C:\\Games\\My Game\\Run.exe\""));
    ASSERT_TRUE(PlayOnce());
    // The user's +relay replaces -all, but the overrides are joined: "d3d9=n" comes first, then
    // the launcher's entry after a semicolon.
    EXPECT_EQ(ReadFile(folder / "wine-env"),
              folder / "prefix" + "\n+relay\nd3d9=n;winemenubuilder.exe=d\n");
    unsetenv("WINEDEBUG");
    unsetenv("WINEDLLOVERRIDES");
}

// The name has a space and no quotes, yet it must be split after "old game.exe", leaving -x as the
// argument. The path is a native one, so Wine gets it unchanged and no drive letter is involved.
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
    // In dosdevices, a letter with one colon links to the folder of files and with two colons to
    // the device. Both links are still there after the play, unlike the letter lent to a disc
    // image in the WineImage tests.
    EXPECT_EQ(std::filesystem::read_symlink(folder / "prefix/dosdevices/e:"),
              folder / "media/GAME");
    EXPECT_EQ(std::filesystem::read_symlink(folder / "prefix/dosdevices/e::"), "/dev/sr1");
    EXPECT_EQ(slot.PlayCount(), 1);
}

// A Windows game played from its disc image, which the fake attaches over a folder of files,
// the launcher's folder for it beside.
class WineImage : public WineStart {
protected:
    // The script reads .windows-label and README.TXT through p:, but just the README is written
    // here; the label has to come from the launcher, which learns it from the fake's volume.
    WineImage() {
        MakeDir(folder / "attached/disc");
        MakeDir(folder / "attached/folder");
        WriteFile(folder / "attached/disc/README.TXT", "DISC DATA\n");
        images.outcome.attached.mountPoint = folder / "attached/disc";
        images.outcome.attached.folder = folder / "attached/folder";
        images.outcome.volume.label = "STAR_QUEST";
        services.images = &images;
        WriteFile(folder / "prefix/system.reg", kRegistry);
        WriteFile(folder / "star.iso", "an image");
    }
    // It names no drive type, so a "cdrom" line met by the script was put there for the play. The
    // tests compare the file byte for byte afterwards to see that line gone again.
    static constexpr const char* kRegistry =
        "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n";
    platform::FakeDiscImages images;
};

TEST_F(WineImage, ItsGameFindsACdromWithItsLabelAtItsLetterForThePlay) {
    // The letter has to be P, the one the script looks at.
    Register(J("C:\\Games\\Star\\star.exe"), 'P');
    ASSERT_TRUE(slot.SetDiscImage(folder / "star.iso"));

    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(ReadFile(folder / "wine-disc"), "STAR_QUEST\nDISC DATA\n");
    EXPECT_EQ(ReadFile(folder / "wine-type"), "cdrom\n");
    // Detaching goes by the mount point, not by the image's path.
    EXPECT_EQ(images.calls,
              (Texts{"attach " + folder / "star.iso", "detach " + folder / "attached/disc"}));
    // Given back: the letter, its type and the record of it, as they were.
    EXPECT_FALSE(Exists(folder / "prefix/dosdevices/p:"));
    EXPECT_EQ(ReadFile(folder / "prefix/system.reg"), kRegistry);
    EXPECT_FALSE(Exists(folder / "prefix/tovi-disc-links"));
    EXPECT_FALSE(Exists(folder / "Tovi.images"));
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(WineImage, ALetterAPlayThatGoesOnHoldsIsLentToNoOtherImage) {
    // The user ends the play while the game runs on.
    Register(J("STAND_IN_SLEEP=1 C:\\Games\\Star\\star.exe"), 'P', 0);
    ASSERT_TRUE(slot.SetDiscImage(folder / "star.iso"));
    ASSERT_TRUE(game.StartPlay(slot, {}));
    game.FinishPlay();
    ASSERT_TRUE(Exists(folder / "prefix/dosdevices/p:"));

    GameSlot other(env.services);
    WriteFile(folder / "グループ/二つ目.Log", "");
    other.RestoreEntry(SlotEntry{J("二つ目"), J("C:\\Games\\Star\\star.exe"), {}, 'P', 1});
    other.SetFolder(folder / "グループ");
    other.LoadHistory();
    WriteFile(folder / "other.iso", "another image");
    ASSERT_TRUE(other.SetDiscImage(folder / "other.iso"));
    // Refused for the letter alone: the same game and image play on Q: further down.
    EXPECT_FALSE(game.StartPlay(other, {}));
    EXPECT_EQ(
        env.prompter.Take(),
        (Texts{"申し訳ございません．\n\n【 二つ目 】 のドライブ P: をディスクイメージに割り当て"
               "られませんでした．"}));
    EXPECT_TRUE(Exists(folder / "prefix/dosdevices/p:"));  // still the first game's
    // On another letter it plays, and the first game keeps its own.
    MakeDir(folder / "attached/other");  // its image's own folder
    images.outcome.attached.folder = folder / "attached/other";
    // Restoring the entry changes the letter to Q; the image set earlier must still apply, as the
    // second attach of other.iso in the calls shows.
    other.RestoreEntry(SlotEntry{J("二つ目"), J("C:\\Games\\Star\\star.exe"), {}, 'Q', 1});
    ASSERT_TRUE(game.StartPlay(other, {}));
    game.WaitForGame();
    game.FinishPlay();
    EXPECT_TRUE(Exists(folder / "prefix/dosdevices/p:"));
    EXPECT_FALSE(Exists(folder / "prefix/dosdevices/q:"));

    // Until here the first game's letter and image are held; afterwards p:, the registry change
    // and the record of images must be gone.
    wait.EndLetGo();
    // In order: star.iso is attached for P:; other.iso is attached and, its letter being taken,
    // detached again; other.iso is attached for Q: and detached after its play; star.iso is
    // detached last. The detach lines look alike because the fake gives out the same mount point
    // each time.
    EXPECT_EQ(images.calls,
              (Texts{"attach " + folder / "star.iso", "attach " + folder / "other.iso",
                     "detach " + folder / "attached/disc", "attach " + folder / "other.iso",
                     "detach " + folder / "attached/disc", "detach " + folder / "attached/disc"}));
    EXPECT_FALSE(Exists(folder / "prefix/dosdevices/p:"));
    EXPECT_EQ(ReadFile(folder / "prefix/system.reg"), kRegistry);
    EXPECT_FALSE(Exists(folder / "Tovi.images"));
}

// The settings before the program must reach the game without showing up among its arguments. The
// PATH they set has no `wine`, so Wine has to be looked up on the launcher's own PATH. In the last
// case the game has its own WineMenuBuilder entry, in other letter case and without .exe, and
// nothing may be added to it.
TEST_F(WineStart, AGamesOwnSettingsChooseItsPrefixAndEnvironmentAndWineIsStillFound) {
    // The game's own prefix, below the home folder.
    setenv("HOME", (folder / "home").c_str(), 1);
    environment = platform::Environment::OfProcess();
    MakeDir(folder / "home/Games/prefix-star/dosdevices");
    MakeDir(folder / "home/Games/prefix-star/drive_c/Games/Star");
    std::filesystem::create_directory_symlink("../drive_c",
                                              folder / "home/Games/prefix-star/dosdevices/c:");
    const std::string own = folder / "home/Games/prefix-star/dosdevices/c:/Games/Star/STAR.EXE";
    // Written through the c: link, so the file lands in this prefix's drive_c.
    WriteFile(own, Pe(kAmd64));
    struct Case {
        const char* text;
        const char* overrides;
        const char* debug;
    } cases[] = {
        {"WINEPREFIX=~/Games/prefix-star LC_ALL=ja_JP.UTF-8 PATH=/nowhere:~/bin "
         "C:\\Games\\Star\\star.exe -window",
         "winemenubuilder.exe=d", "-all"},
        // Quoted as the arguments are; the game's debug channels and overrides are its own.
        {"WINEPREFIX=\"~/Games/prefix-star\" LC_ALL=\"ja_JP.UTF-8\" WINEDEBUG=+relay "
         "WINEDLLOVERRIDES=\"d3d9,ddraw=n\" PATH=/nowhere:~/bin C:\\Games\\Star\\star.exe -window",
         "d3d9,ddraw=n;winemenubuilder.exe=d", "+relay"},
        {"WINEPREFIX=~/Games/prefix-star LC_ALL=ja_JP.UTF-8 PATH=/nowhere:~/bin "
         "WINEDLLOVERRIDES=WineMenuBuilder=n C:\\Games\\Star\\star.exe -window",
         "WineMenuBuilder=n", "-all"},
    };
    for (const Case& c : cases) {
        Register(c.text);
        // A quoted `~` stays as it is.
        std::string prefix = std::string(c.text).starts_with("WINEPREFIX=\"")
                                 ? "~/Games/prefix-star"
                                 : folder / "home/Games/prefix-star";
        // The unexpanded `~` names no prefix that exists, so drive C: has no link there and the
        // start is refused.
        if (prefix.front() == '~') {
            EXPECT_FALSE(game.StartPlay(slot, {})) << c.text;
            EXPECT_EQ(env.prompter.Take(),
                      (Texts{"申し訳ございません．\n\n【 テスト 】 のドライブ C: が Wine に設定さ"
                             "れていません．"}));
            continue;
        }
        ASSERT_TRUE(PlayOnce()) << c.text;
        EXPECT_EQ(ReadFile(folder / "wine-args"), own + "\n-window\n") << c.text;
        EXPECT_EQ(ReadFile(folder / "wine-env"),
                  prefix + "\n" + c.debug + "\n" + c.overrides + "\n")
            << c.text;
        // The `~` after the colon is expanded as well: "/nowhere:~/bin" becomes /nowhere and the
        // bin of the home folder set above.
        EXPECT_EQ(ReadFile(folder / "wine-locale"),
                  "ja_JP.UTF-8\n/nowhere:" + folder / "home/bin\n")
            << c.text;
    }
    unsetenv("HOME");
}

TEST_F(WineStart, ANativeProgramStartsWithTheGamesOwnSettingsAndANameLikeOneIsStillAName) {
    const std::string body =
        "printf '%s\\n' \"$GAME_MODE\" \"$STAR_LANG\" \"$@\" > '" + (folder / "seen") + "'";
    std::string program = Game("games/env game", body);
    Register("GAME_MODE=easy STAR_LANG=\"ja_JP.UTF-8\" \"" + program + "\" a \"b c\"");
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(ReadFile(folder / "seen"), "easy\nja_JP.UTF-8\na\nb c\n");
    EXPECT_FALSE(Exists(folder / "wine-args"));

    // A program of the program folder whose name reads as a setting runs as it always did.
    Game("mode=1.sh", body);
    // The text could be read as setting `mode` to "1.sh" and running "x"; the existing file of
    // that name decides against it.
    Register("mode=1.sh x");
    ASSERT_TRUE(PlayOnce());
    // Two empty lines come first because GAME_MODE and STAR_LANG are unset: the settings of the
    // game registered before must not linger.
    EXPECT_EQ(ReadFile(folder / "seen"), "\n\nx\n");
}

TEST_F(WineStart, ANativeProgramStartsAsItIs) {
    Register(CountingGame());
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(Runs(), 1);
    EXPECT_FALSE(Exists(folder / "wine-args"));
}

// What the user is told when a Windows game cannot start; nothing is started or recorded.
struct Refused {
    // Becomes part of the test's name, so it has to be unique and free of spaces and punctuation.
    const char* name;
    const char* text;  // the program text (UTF-8)
    // Spoils the fixture's setup before the game is registered; null when the setup already gives
    // the refusal.
    void (*arrange)(const TempFolder&);
    const char* said;
};

class WineRefusal : public WineStart, public testing::WithParamInterface<Refused> {};

TEST_P(WineRefusal, SaysWhyAndStartsNothing) {
    if (GetParam().arrange) GetParam().arrange(folder);
    Register(J(GetParam().text));
    EXPECT_FALSE(game.StartPlay(slot, {}));
    // Compared as a whole list, so a second message would fail the test too.
    EXPECT_EQ(env.prompter.Take(), (Texts{GetParam().said}));
    EXPECT_FALSE(Exists(folder / "wine-args"));
    EXPECT_EQ(slot.PlayCount(), 0);
}

// LeavesTheDrive climbs three levels from C:\Games: the first reaches the root of the drive and
// the next two go above it. No32BitWine needs both of its steps, as a 32-bit program starts while
// its loader is there.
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
