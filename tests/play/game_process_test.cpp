#include <errno.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "play_fixture.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;

// Waits up to five seconds for a file that a game writes on its own.
bool AppearsSoon(const std::string& path) {
    for (int i = 0; i < 100 && !Exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Exists(path);
}

std::string Here() {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "";
}

class GameProcessTest : public PlayFixture {
protected:
    // A game that notes its working folder and its arguments, one a line.
    std::string Reporter(const std::string& relative) {
        return Game(relative, "pwd > '" + (dir / "cwd") +
                                  "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                  (dir / "args") + "'");
    }
};

TEST_F(GameProcessTest, TheGameRunsInItsProgramsFolderNotWhereAnArgumentsSlashPoints) {
    Reporter("games/run");
    MakeDir(dir / "elsewhere/sub");
    slot.m_szExePath = "games/run " + (dir / "elsewhere/sub/file");
    ASSERT_NE(game.StartPlay(slot), 0);
    EXPECT_EQ(Here(), dir / "games");  // the launcher's own folder follows the game
    game.WaitForGame();
    game.FinishPlay();
    EXPECT_EQ(ReadFile(dir / "cwd"), dir / "games\n");
    EXPECT_EQ(ReadFile(dir / "args"), dir / "elsewhere/sub/file\n");
    EXPECT_EQ(Here(), dir / "games");
}

TEST_F(GameProcessTest, ProgramPathsWithBlanksAndArgumentsWithQuotes) {
    MakeDir(dir / "my games");
    std::string program = Reporter("my games/run game");
    const std::pair<std::string, std::string> cases[] = {
        {program + " plain \"with blank\" a\"b c\"d", "plain\nwith blank\nab cd\n"},
        {"\"" + program + "\" \"\" x", "\nx\n"},
        {program, ""},
    };
    for (const auto& [stored, args] : cases) {
        slot.m_szExePath = stored;
        ASSERT_NE(PlayOnce(), 0) << stored;
        EXPECT_EQ(ReadFile(dir / "args"), args) << stored;
        EXPECT_EQ(ReadFile(dir / "cwd"), dir / "my games\n");
    }
}

TEST_F(GameProcessTest, ManualModeNeitherWaitsForNorLeavesAZombieOfTheGame) {
    slot.m_nMode = 0;
    slot.m_szExePath = Game("games/quick", "touch '" + (dir / "ended") + "'");
    ASSERT_NE(game.StartPlay(slot), 0);
    ASSERT_TRUE(AppearsSoon(dir / "ended"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The launcher has no child at all: neither the game nor a zombie of it.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(game.FinishPlay(), 1);
}

TEST_F(GameProcessTest, TheGameKeepsRunningWhenTheLauncherIsKilledWithItsProcessGroup) {
    std::string program = Game("games/long", "sleep 1\ntouch '" + (dir / "alive") + "'");
    pid_t launcher = fork();
    if (launcher == 0) {
        setpgid(0, 0);
        auto command = processes.Resolve(program);
        auto started = command ? processes.Start(*command) : nullptr;
        if (!started) _exit(1);
        kill(0, SIGKILL);  // as a terminal's interrupt reaches the launcher's whole group
        _exit(2);
    }
    ASSERT_GT(launcher, 0);
    int status = 0;
    ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the launcher could not start the game";
    EXPECT_FALSE(Exists(dir / "alive"));
    EXPECT_TRUE(AppearsSoon(dir / "alive"));
}

TEST_F(GameProcessTest, ACdGameIsFramedByTheInsertAndEjectPrompts) {
    slot.m_cDrive = 'E';
    slot.m_szExePath = CountingGame();
    ASSERT_NE(PlayOnce(), 0);
    EXPECT_EQ(prompt.shown, 2);
    EXPECT_EQ(
        cd.sent,
        (Texts{"open E:\\ type cdaudio alias Drive", "set Drive door open", "close Drive",
               "open E:\\ type CDAudio alias Drive", "set Drive door closed wait", "close Drive",
               "open E:\\ type CDAudio alias Drive", "status Drive media present wait",
               "status Drive ready wait", "close Drive",
               // after the play
               "open E:\\ type cdaudio alias Drive", "set Drive door open", "close Drive",
               "open E:\\ type CDAudio alias Drive", "set Drive door closed wait", "close Drive"}));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(slot.m_nPlayCount, 1);
}

TEST_F(GameProcessTest, ACdPromptClosedOrNoDiscRefusedStartsNothing) {
    slot.m_cDrive = 'Q';
    slot.m_szExePath = CountingGame();
    prompt.answers = {false};
    EXPECT_EQ(game.StartPlay(slot), 0);
    EXPECT_EQ(cd.sent.size(), 3u);  // the tray was opened and stays open
    EXPECT_TRUE(env.prompter.texts.empty());

    cd.Script("status Drive media present wait",
              std::vector<platform::FakeCdCommands::Result>(20, {0, "false"}));
    env.prompter.Answer({false, true});
    EXPECT_EQ(game.StartPlay(slot), 0);
    EXPECT_EQ(Runs(), 0);
    EXPECT_EQ(PlayOnce(), 1);  // Yes to the question: the game goes ahead
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(slot.m_nPlayCount, 1);
}

}  // namespace
}  // namespace tovi::test
