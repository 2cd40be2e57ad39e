// The install command's steps around the disc: the drive, its prompts, the disc's mount, the
// "Autorun.inf" that cannot be read, and an installer that does not start.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "install_fixture.h"
#include "platform/fake/fake_disc_images.h"
#include "tests/support/script_game.h"
#include "tests/wine/pe_builder.h"

namespace tovi::test {
namespace {

using Failure = platform::DiscMount::Failure;

constexpr const char* kWrongDrive = "ドライブの指定が間違っています";
constexpr const char* kStartFailed =
    "申し訳ございません.\nインストーラの起動に失敗しました.\n　　　　<m(__)m>";
constexpr const char* kNoDisc = "メディアが入っていない可能性があります。続けますか？";
constexpr const char* kAutorunUnreadable = "[Autorun.inf]ファイルを読み込めませんでした．";

class InstallSupportTest : public InstallFixture {
protected:
    InstallSupportTest() {
        WriteFile(disc + "/Setup.exe", "");
        Autorun("open=setup.exe\r\n");
    }
    std::vector<Opened> Installed() const { return {{disc + "/Setup.exe", disc}}; }
};

TEST_F(InstallSupportTest, TheTrayOpensTheDiscIsAskedForAndWaitedForThenItsInstallerStarts) {
    EXPECT_TRUE(install.Run("e:"));
    EXPECT_EQ(drives.TakeCalls(),
              (Texts{"open tray E", "close tray E", "check disc E", "check disc E", "mount E"}));
    EXPECT_EQ(prompt.Shown(), 1);
    EXPECT_EQ(opener.TakeOpened(), Installed());
}

TEST_F(InstallSupportTest, ATextThatNamesNoOpticalDriveIsRefusedBeforeTheTrayMoves) {
    for (const char* text : {"", "C:", "F:", "E", "E:\\x", "EE:", ":E", "1:", "Ｅ：", " E:"}) {
        EXPECT_FALSE(install.Run(text)) << text;
        EXPECT_EQ(env.prompter.Take(), Texts{kWrongDrive}) << text;
    }
    EXPECT_TRUE(drives.TakeCalls().empty());
    for (const char* text : {"E:", "E:\\", "E:/", "e:"}) EXPECT_TRUE(install.Run(text)) << text;
}

TEST_F(InstallSupportTest, ACancelledPromptOrNoDiscStartsNothingAndLeavesTheTrayOpen) {
    prompt.Answer({false});
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_EQ(drives.TakeCalls(), Texts{"open tray E"});

    drives.AnswerDiscChecks(false, 10);
    env.prompter.Answer({false});
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_EQ(env.prompter.Take(), Texts{kNoDisc});
    EXPECT_TRUE(opener.TakeOpened().empty());
    // The disc was never looked for.
    EXPECT_EQ(drives.TakeCalls().back(), "check disc E");
}

TEST_F(InstallSupportTest, ADiscNotMountedIsMountedOrTheUserIsToldWhy) {
    drives.ClearMounts();
    drives.SetMountable('E', disc);
    EXPECT_TRUE(install.Run("E:"));
    EXPECT_EQ(opener.TakeOpened(), Installed());

    struct Case {
        Failure failure;
        std::string reason;
        std::string said;
    } cases[] = {
        {Failure::NoMounter, "",
         "ディスクがマウントされていません．\nディスクをマウントしてから，もう一度お試しください"
         "．"},
        {Failure::Refused, "No medium found",
         "ディスクをマウントできませんでした．\nNo medium found"},
        {Failure::Refused, "", "ディスクをマウントできませんでした．"},
    };
    for (const Case& c : cases) {
        platform::FakeOpticalDrives unmounted;
        unmounted.AddDrives("E");
        unmounted.RefuseMounts(c.failure, c.reason);
        PlayServices there{env.services, programs, processes, wait,
                           unmounted,    sleeper,  prompt,    busy};
        EXPECT_FALSE(InstallSupport(there, opener).Run("E:"));
        EXPECT_EQ(env.prompter.Take(), Texts{c.said});
        EXPECT_TRUE(opener.TakeOpened().empty());
    }
}

TEST_F(InstallSupportTest, AnAutorunFileThatCannotBeReadIsToldOneThatIsMissingIsNot) {
    std::remove((disc + "/AUTORUN.INF").c_str());
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_TRUE(env.prompter.Take().empty());

    // A FIFO would block the read; a folder cannot be read at all.
    ASSERT_EQ(::mkfifo((disc + "/autorun.inf").c_str(), 0644), 0);
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_EQ(env.prompter.Take(), Texts{kAutorunUnreadable});
    std::remove((disc + "/autorun.inf").c_str());
    MakeDir(disc + "/Autorun.inf");
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_EQ(env.prompter.Take(), Texts{kAutorunUnreadable});
    EXPECT_TRUE(opener.TakeOpened().empty());
}

// An "Autorun.inf" that is a link is read only where it leads to a file on the disc.
TEST_F(InstallSupportTest, AnAutorunFileThatLeadsOffTheDiscIsNotRead) {
    std::remove((disc + "/AUTORUN.INF").c_str());
    WriteFile(media / "elsewhere.inf", "open=setup.exe\r\n");
    ASSERT_EQ(::symlink("../elsewhere.inf", (disc + "/autorun.inf").c_str()), 0);
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_EQ(env.prompter.Take(), Texts{kAutorunUnreadable});
    EXPECT_TRUE(opener.TakeOpened().empty());

    std::remove((disc + "/autorun.inf").c_str());
    MakeDir(disc + "/inf");
    WriteFile(disc + "/inf/real.inf", "open=setup.exe\r\n");
    ASSERT_EQ(::symlink("inf/real.inf", (disc + "/autorun.inf").c_str()), 0);
    EXPECT_TRUE(install.Run("E:"));
    EXPECT_EQ(opener.TakeOpened(), Installed());
}

// An "Autorun.inf" is a few lines: one larger than a megabyte is no such file and is not read
// into memory.
TEST_F(InstallSupportTest, AnAutorunFileBeyondAMegabyteIsRefusedAsUnreadable) {
    const std::string line = "open=setup.exe\r\n";
    const std::size_t megabyte = 1024 * 1024;
    Autorun(line + std::string(megabyte - line.size(), ';'));
    EXPECT_TRUE(install.Run("E:"));
    EXPECT_EQ(opener.TakeOpened(), Installed());

    Autorun(line + std::string(megabyte - line.size() + 1, ';'));
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_EQ(env.prompter.Take(), Texts{kAutorunUnreadable});
    EXPECT_TRUE(opener.TakeOpened().empty());
}

// How an installer starts: a program as a process in the disc's root, with or without
// arguments; a script the disc does not let run through the interpreter its "#!" line names; a
// native program the disc does not let run not at all; any other file through the desktop,
// whatever its permissions (a disc without Unix permissions marks every file executable).
TEST_F(InstallSupportTest, AProgramStartsAsAProcessAScriptThroughItsInterpreterOtherFilesOpen) {
    const std::string script = "#!/bin/sh\nexit 0\n";
    const std::string binary = std::string("\x7f") + "ELF\x02\x01\x01" + std::string(57, '\0');
    const std::string setup = disc + "/Setup.exe";
    auto run = [&](const std::string& program, Texts arguments) {
        return platform::CommandLine{program, std::move(arguments), disc};
    };
    struct Case {
        const char* name;
        std::string content;
        mode_t mode;
        std::string arguments;  // after the name in "Autorun.inf"
        std::optional<platform::CommandLine> started;
        bool opened;
        Texts said;
    } cases[] = {
        {"a script", script, 0755, "", run(setup, {}), false, {}},
        {"a script with arguments", script, 0755, " -x", run(setup, {"-x"}), false, {}},
        {"a native program", binary, 0755, "", run(setup, {}), false, {}},
        {"a script the disc does not let run",
         script,
         0644,
         " -x \"a b\"",
         run("/bin/sh", {setup, "-x", "a b"}),
         false,
         {}},
        {"its interpreter's argument, blanks and a CR",
         "#!  /usr/bin/env  bash \r\nexit 0\n",
         0444,
         "",
         run("/usr/bin/env", {"bash", setup}),
         false,
         {}},
        {"a native program the disc does not let run",
         binary,
         0644,
         " -x",
         {},
         false,
         {"【 setup.exe -x 】 は実行を許可されていないため起動できません．"}},
        {"an interpreter named without its folder",
         "#!sh\n",
         0644,
         "",
         {},
         false,
         {"【 setup.exe 】 は実行を許可されていないため起動できません．"}},
        {"a document", "read me", 0644, "", {}, true, {}},
        {"a document with arguments", "read me", 0644, " -x", {}, true, {}},
        {"a document marked executable", "read me", 0555, "", {}, true, {}},
    };
    for (const Case& c : cases) {
        std::remove(setup.c_str());
        WriteFile(setup, c.content);
        ASSERT_EQ(::chmod(setup.c_str(), c.mode), 0);
        Autorun("open=setup.exe" + c.arguments + "\r\n");
        EXPECT_EQ(install.Run("E:"), c.said.empty()) << c.name;
        std::vector<platform::CommandLine> runs;
        if (c.started) runs.push_back(*c.started);
        EXPECT_EQ(processes.TakeStarted(), runs) << c.name;
        EXPECT_EQ(opener.TakeOpened(), c.opened ? Installed() : std::vector<Opened>{}) << c.name;
        EXPECT_EQ(env.prompter.Take(), c.said) << c.name;
    }
}

TEST_F(InstallSupportTest, AnInstallerThatDoesNotStartIsTold) {
    opener.FailOpens();
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_EQ(env.prompter.Take(), Texts{kStartFailed});

    WriteScriptGame(disc + "/Setup.exe", "exit 0");
    Autorun("open=setup.exe -x\r\n");
    processes.FailStarts();
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_EQ(processes.TakeStarted().size(), 1u);
    EXPECT_EQ(env.prompter.Take(), Texts{kStartFailed});
}

// A Windows installer (the usual one on a game's disc) starts through Wine, in the disc's root,
// with its arguments; without Wine the user is told.
TEST_F(InstallSupportTest, AWindowsInstallerStartsThroughWineInTheDiscsRoot) {
    std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    MakeDir(media / "bin");
    WriteScriptGame(media / "bin/wine", "exit 0");
    setenv("PATH", (media / "bin").c_str(), 1);
    environment = platform::Environment::OfProcess();
    WriteFile(disc + "/SETUP.EXE", BuildPe(kI386, false, {}).bytes);
    std::filesystem::remove(disc + "/Setup.exe");
    Autorun("open=SETUP.EXE /autorun\r\n");
    EXPECT_TRUE(install.Run("E:"));
    EXPECT_TRUE(opener.TakeOpened().empty());
    auto started = processes.TakeStarted();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, media / "bin/wine");
    EXPECT_EQ(started[0].arguments, (Texts{disc + "/SETUP.EXE", "/autorun"}));
    EXPECT_EQ(started[0].folder, disc);

    std::filesystem::remove(media / "bin/wine");
    EXPECT_FALSE(install.Run("E:"));
    EXPECT_TRUE(processes.TakeStarted().empty());
    EXPECT_EQ(env.prompter.Take(), (Texts{"申し訳ございません．\n\n【 " + disc +
                                          "/SETUP.EXE 】 の起動には Wine が必要です．\n"
                                          "Wine がインストールされていません．"}));
    setenv("PATH", oldPath.c_str(), 1);
}

// A disc image in the drive's place: attached without the tray or the prompt (any letter D to
// Q will do), its installer started from it, lent the letter for a Windows installer, and
// detached once the installer has ended, or at once when nothing started.
class ImageInstall : public InstallSupportTest {
protected:
    ImageInstall() {
        images.outcome.attached.mountPoint = disc;
        MakeDir(media / "attached");
        images.outcome.attached.folder = media / "attached";
        images.outcome.volume.label = "STAR";
        play.images = &images;
        WriteFile(Iso(), "an image");
    }
    std::string Iso() const { return media / "game.iso"; }
    platform::FakeDiscImages images;
    InstallSupport fromImage{play, opener, media / "Tovi.images"};
};

TEST_F(ImageInstall, ItsInstallerStartsFromItWithoutTheTrayAndItGoesOnceTheInstallerHasEnded) {
    WriteScriptGame(disc + "/Setup.exe", "exit 0");
    EXPECT_TRUE(fromImage.Run("P:", Iso()));
    EXPECT_TRUE(drives.TakeCalls().empty());
    EXPECT_EQ(prompt.Shown(), 0);
    EXPECT_EQ(processes.TakeStarted(),
              (std::vector<platform::CommandLine>{{disc + "/Setup.exe", {}, disc}}));
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach " + disc}));
    EXPECT_FALSE(Exists(media / "Tovi.images"));

    // A letter that is none, or an installer that does not start: nothing stays attached.
    EXPECT_FALSE(fromImage.Run("C:", Iso()));
    EXPECT_EQ(env.prompter.Take(), Texts{kWrongDrive});
    processes.FailStarts();
    images.calls.clear();
    EXPECT_FALSE(fromImage.Run("P:", Iso()));
    EXPECT_EQ(env.prompter.Take(), Texts{kStartFailed});
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach " + disc}));
}

TEST_F(ImageInstall, AWindowsInstallerFindsItsDiscAtTheLetterLentToTheImage) {
    std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    MakeDir(media / "bin");
    WriteScriptGame(media / "bin/wine", "exit 0");
    MakeDir(media / "prefix/dosdevices");
    WriteFile(media / "prefix/system.reg", "WINE REGISTRY Version 2\n");
    setenv("PATH", (media / "bin").c_str(), 1);
    setenv("WINEPREFIX", (media / "prefix").c_str(), 1);
    environment = platform::Environment::OfProcess();
    WriteFile(disc + "/SETUP.EXE", BuildPe(kI386, false, {}).bytes);
    std::filesystem::remove(disc + "/Setup.exe");
    Autorun("open=SETUP.EXE\r\n");

    EXPECT_TRUE(fromImage.Run("Q:", Iso()));
    EXPECT_EQ(processes.TakeStarted().size(), 1u);
    // Lent for the installer's run and given back after it (the stand-in has ended at once).
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach " + disc}));
    EXPECT_FALSE(Exists(media / "prefix/dosdevices/q:"));
    EXPECT_FALSE(Exists(media / "prefix/tovi-disc-links"));

    // A letter that is a folder of the user's is not lent: nothing starts.
    MakeDir(media / "prefix/dosdevices/q:");
    images.calls.clear();
    EXPECT_FALSE(fromImage.Run("Q:", Iso()));
    EXPECT_EQ(env.prompter.Take(),
              Texts{"申し訳ございません．\n\n【 game.iso 】 のドライブ Q: は Wine でフォルダとして"
                    "設定されているため，ディスクイメージに使えません．"});
    EXPECT_TRUE(processes.TakeStarted().empty());
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach " + disc}));
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("WINEPREFIX");
}

}  // namespace
}  // namespace tovi::test
