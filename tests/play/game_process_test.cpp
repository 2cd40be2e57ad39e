#include <errno.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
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
        return Game(relative, "pwd > '" + (folder / "cwd") +
                                  "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                  (folder / "args") + "'");
    }
};

TEST_F(GameProcessTest, TheGameRunsInItsProgramsFolderNotWhereAnArgumentsSlashPoints) {
    Reporter("games/run");
    MakeDir(folder / "elsewhere/sub");
    Register("games/run " + (folder / "elsewhere/sub/file"));
    ASSERT_TRUE(game.StartPlay(slot, {}));
    EXPECT_EQ(Here(), folder / "games");  // the launcher's own folder follows the game
    game.WaitForGame();
    game.FinishPlay();
    EXPECT_EQ(ReadFile(folder / "cwd"), folder / "games\n");
    EXPECT_EQ(ReadFile(folder / "args"), folder / "elsewhere/sub/file\n");
    EXPECT_EQ(Here(), folder / "games");
}

// A bare program name is looked for in the program folder, for the registration's check as for
// the play, wherever the launcher happens to be; never on PATH.
TEST_F(GameProcessTest, ABareProgramNameIsFoundInTheProgramFolderNeverOnThePath) {
    Reporter("run game");
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_TRUE(game.ResolvesProgram("run game"));
    Register("run game -x");
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(ReadFile(folder / "cwd"), folder.Path() + "\n");
    EXPECT_EQ(ReadFile(folder / "args"), "-x\n");
    EXPECT_FALSE(game.ResolvesProgram("RUN GAME"));
    EXPECT_FALSE(game.ResolvesProgram("sh"));
    Register("sh -c true");
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(), (Texts{std::string(kStartFailed) + "\n\n" + (folder / "sh") +
                                          "\n" + std::strerror(ENOENT)}));
}

// The program folder, where a relative program is found, may have a name CP932 cannot hold: it
// is used as the system names it.
TEST_F(GameProcessTest, ARelativeProgramIsFoundFromAFolderNamedOutsideCp932) {
    std::string program = folder / "Spiel é 😀";
    MakeDir(program + "/games");
    Reporter("Spiel é 😀/games/run");
    platform::ProgramResolver there{env.files, environment, program};
    PlayServices thereServices{env.services, there, processes, wait, drives, sleeper, prompt, busy};
    GamePlay thereGame{thereServices, folder / "Tovi.play"};
    Register("games/run");
    ASSERT_TRUE(thereGame.StartPlay(slot, {}));
    thereGame.WaitForGame();
    thereGame.FinishPlay();
    EXPECT_EQ(ReadFile(folder / "cwd"), program + "/games\n");
}

TEST_F(GameProcessTest, ProgramPathsWithBlanksAndArgumentsWithQuotes) {
    MakeDir(folder / "my games");
    std::string program = Reporter("my games/run game");
    const std::pair<std::string, std::string> cases[] = {
        {program + " plain \"with blank\" a\"b c\"d", "plain\nwith blank\nab cd\n"},
        {"\"" + program + "\" \"\" x", "\nx\n"},
        {program, ""},
    };
    for (const auto& [stored, args] : cases) {
        Register(stored);
        ASSERT_TRUE(PlayOnce()) << stored;
        EXPECT_EQ(ReadFile(folder / "args"), args) << stored;
        EXPECT_EQ(ReadFile(folder / "cwd"), folder / "my games\n");
    }
}

// The system would cut the path at the NUL and run the file named by the text before it.
TEST_F(GameProcessTest, AProgramTextHoldingANulByteNamesNoProgram) {
    std::string program = Reporter("games/run");
    EXPECT_TRUE(programs.Resolve(program).command);
    EXPECT_FALSE(programs.Resolve(program + std::string("\0.txt", 5)).command);
    EXPECT_FALSE(programs.Resolve(program + std::string("\0 -a", 4)).command);
}

TEST_F(GameProcessTest, ManualModeNeitherWaitsForTheGameNorLeavesAZombieOfItsKeeper) {
    Register(Game("games/quick", "touch '" + (folder / "ended") + "'"), kNoDrive, 0);
    ASSERT_TRUE(game.StartPlay(slot, {}));
    EXPECT_EQ(game.FinishPlay(), 1);  // the user ends the play at once
    ASSERT_TRUE(AppearsSoon(folder / "ended"));
    // Once the game has ended its keeper is reaped: the launcher has no child left at all.
    bool childless = false;
    for (int i = 0; i < 100 && !childless; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        siginfo_t info{};  // looked at, not reaped here
        childless = waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
    }
    EXPECT_TRUE(childless);
}

TEST_F(GameProcessTest, TheGameKeepsRunningWhenTheLauncherIsKilledWithItsProcessGroup) {
    std::string program = Game("games/long", "sleep 1\ntouch '" + (folder / "alive") + "'");
    pid_t launcher = fork();
    if (launcher == 0) {
        setpgid(0, 0);
        auto command = programs.Resolve(program).command;
        auto started = command ? processes.Start(*command) : nullptr;
        if (!started) _exit(1);
        kill(0, SIGKILL);  // as a terminal's interrupt reaches the launcher's whole group
        _exit(2);
    }
    ASSERT_GT(launcher, 0);
    int status = 0;
    ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the launcher could not start the game";
    EXPECT_FALSE(Exists(folder / "alive"));
    EXPECT_TRUE(AppearsSoon(folder / "alive"));
}

TEST_F(GameProcessTest, ACdGameIsFramedByTheInsertAndEjectPrompts) {
    Register(CountingGame(), 'E');
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(prompt.Shown(), 2);
    EXPECT_EQ(drives.TakeCalls(),
              (Texts{"open tray E", "close tray E", "check disc E", "check disc E",
                     // after the play
                     "open tray E", "close tray E"}));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(GameProcessTest, ACdPromptClosedOrNoDiscRefusedStartsNothing) {
    Register(CountingGame(), 'Q');
    prompt.Answer({false});
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_EQ(drives.TakeCalls(), Texts{"open tray Q"});  // the tray was opened and stays open

    drives.AnswerDiscChecks(false, 20);
    env.prompter.Answer({false, true});
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_EQ(Runs(), 0);
    EXPECT_TRUE(PlayOnce());  // Yes to the question: the game goes ahead
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(slot.PlayCount(), 1);
    const std::string noDisc = "メディアが入っていない可能性があります。続けますか？";
    EXPECT_EQ(env.prompter.Take(), (Texts{noDisc, noDisc}));
}

}  // namespace
}  // namespace tovi::test
