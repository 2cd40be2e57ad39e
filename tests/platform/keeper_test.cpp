#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "keeper_fixture.h"
#include "platform/keeper_common/keeper_request.h"
#include "platform/keeper_common/process_stat_linux.h"

extern char** environ;

namespace tovi::test {
namespace {

using platform::ProcessIdentity;
using platform::StartOptions;

using KeeperTest = KeeperFixture;

std::string Field(pid_t pid, int number) {
    std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    std::size_t at = stat.rfind(')') + 2;
    for (int field = 3; field < number; ++field) at = stat.find(' ', at) + 1;
    return stat.substr(at, stat.find(' ', at) - at);
}

TEST_F(KeeperTest, TheKeeperIsTheLaunchersOnlyChildAndTheGamesParentUntilThePlayEnds) {
    auto play = processes.Start(Game("exec sleep 30"));
    ASSERT_TRUE(play);
    pid_t keeper = play->Identity().pid;
    pid_t game = play->ProgramIdentity().pid;
    EXPECT_EQ(Children(), std::vector<pid_t>{keeper});
    EXPECT_EQ(Field(game, 4), std::to_string(keeper));
    kill(game, SIGKILL);  // as the user ends the game
    EXPECT_TRUE(platform::PollProcessWait().WaitForExit(*play));
    play.reset();  // the keeper, ended with its play, is reaped: no zombie is left
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(KeeperTest, APlayIsKnownByItsKeepersIdentityWhileItRunsAndNotOnceItHasEnded) {
    auto play = processes.Start(Game("exec sleep 30"));
    ASSERT_TRUE(play);
    const ProcessIdentity keeper = play->Identity();
    const ProcessIdentity game = play->ProgramIdentity();
    EXPECT_EQ(keeper.bootId, platform::ReadBootId());
    EXPECT_EQ(game.bootId, keeper.bootId);
    EXPECT_EQ(Field(keeper.pid, 22), std::to_string(keeper.startTicks));
    EXPECT_EQ(Field(game.pid, 22), std::to_string(game.startTicks));
    EXPECT_TRUE(processes.IsRunning(keeper));
    EXPECT_TRUE(processes.IsOwnKeeper(keeper));
    EXPECT_TRUE(processes.IsRunning(game));
    EXPECT_FALSE(processes.IsOwnKeeper(game));  // it runs, but another program

    auto changed = [&keeper](auto change) {
        ProcessIdentity other = keeper;
        change(other);
        return other;
    };
    const ProcessIdentity others[] = {
        changed([](ProcessIdentity& o) { o.startTicks += 1; }),
        changed([](ProcessIdentity& o) { o.startTicks -= 1; }),
        changed([](ProcessIdentity& o) { o.bootId = "00000000-0000-4000-8000-000000000000"; }),
        changed([](ProcessIdentity& o) { o.bootId.clear(); }),
        changed([](ProcessIdentity& o) { o.pid = 1; }),  // a live pid, another start
        changed([](ProcessIdentity& o) { o.pid = 0; }),
    };
    for (const auto& other : others) {
        EXPECT_FALSE(processes.IsRunning(other)) << other.pid << " " << other.startTicks;
        EXPECT_FALSE(processes.WatchPlay(other, game));
        EXPECT_FALSE(processes.Watch(other));
    }
    // The game runs, but is no keeper: a journal naming it as one is never waited for.
    EXPECT_FALSE(processes.WatchPlay(game, game));

    auto watched = processes.WatchPlay(keeper, game);
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->Identity(), keeper);
    EXPECT_EQ(watched->ProgramIdentity(), game);
    EXPECT_FALSE(watched->HasEnded());
    EXPECT_FALSE(watched->GoesOn());
    kill(game.pid, SIGKILL);
    platform::PollProcessWait wait;
    EXPECT_TRUE(wait.WaitForExit(*watched));
    EXPECT_TRUE(wait.WaitForExit(*play));
    // The keeper has ended, not yet reaped, then gone.
    EXPECT_EQ(Field(keeper.pid, 3), "Z");
    EXPECT_FALSE(processes.IsRunning(keeper));
    EXPECT_FALSE(processes.WatchPlay(keeper, game));
    play.reset();
    EXPECT_FALSE(processes.IsRunning(keeper));
    EXPECT_FALSE(processes.WatchPlay(keeper, game));
}

std::vector<std::string> Targets(const std::map<int, std::string>& open) {
    std::vector<std::string> all;
    for (const auto& [fd, target] : open) all.push_back(target);
    return all;
}

bool IsSocket(const std::string& target) { return target.rfind("socket:", 0) == 0; }

TEST_F(KeeperTest, TheKeeperHoldsNothingOfTheLaunchersAndTheGameOnlyTheStandardThree) {
    // A descriptor any child would inherit, as the program folder's lock is.
    int marker = open((dir / "marker").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(marker, 3);
    auto play = processes.Start(Game("exec sleep 30"));
    ASSERT_TRUE(play);
    pid_t gamePid = play->ProgramIdentity().pid;
    pid_t keeper = play->Identity().pid;
    // The standard three on /dev/null once it has let go of the launcher's, and the socket
    // that tells the launcher the play goes on.
    ASSERT_TRUE(LetGoOfTheLauncher(keeper));
    auto kept = Descriptors(keeper);
    ASSERT_EQ(kept.size(), 4u) << testing::PrintToString(Targets(kept));
    EXPECT_EQ(kept.at(0), "/dev/null");
    EXPECT_EQ(kept.at(1), "/dev/null");
    EXPECT_EQ(kept.at(2), "/dev/null");
    EXPECT_TRUE(IsSocket(kept.at(3))) << kept.at(3);
    EXPECT_EQ(Link("/proc/" + std::to_string(keeper) + "/cwd"), "/");
    EXPECT_EQ(Field(keeper, 6), std::to_string(keeper));  // a session of its own

    // Once the script has become the program it runs and that sleeps, it holds what the game
    // was given: the program's name alone shows at once, while its libraries are still being
    // opened.
    ASSERT_TRUE(Sleeps(gamePid));
    EXPECT_EQ(ReadFile("/proc/" + std::to_string(gamePid) + "/comm"), "sleep\n");
    auto gameOpen = Descriptors(gamePid);
    EXPECT_EQ(gameOpen.size(), 3u) << testing::PrintToString(Targets(gameOpen));
    EXPECT_EQ(gameOpen.count(0) + gameOpen.count(1) + gameOpen.count(2), 3u);
    EXPECT_EQ(Link("/proc/" + std::to_string(gamePid) + "/cwd"), dir.Path());
    EXPECT_EQ(Field(gamePid, 6), std::to_string(gamePid));
    close(marker);

    kill(gamePid, SIGKILL);
    EXPECT_TRUE(EndsSoon(keeper));  // the keeper ends with its play
}

// Whoever started the launcher may have left descriptors open without close-on-exec; the
// keeper, started here as the launcher starts it but with such a descriptor, keeps none.
TEST_F(KeeperTest, AKeeperGivenStrayDescriptorsClosesEveryOneButItsOwn) {
    int opened = open((dir / "stray").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int stray = fcntl(opened, F_DUPFD, 10);  // without close-on-exec
    close(opened);
    ASSERT_GE(stray, 10);
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    platform::CommandLine command = Game("exec sleep 30");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], 3);
    std::string keeperPath = KeeperPath();
    std::vector<char*> argv{keeperPath.data(), nullptr};
    pid_t keeper = 0;
    ASSERT_EQ(posix_spawn(&keeper, keeperPath.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(sockets[1]);
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) variables.emplace_back(*e);
    auto request =
        platform::EncodeKeeperRequest({"", command.folder, {command.program}, variables});
    ASSERT_TRUE(request);
    ASSERT_EQ(send(sockets[0], request->data(), request->size(), 0),
              static_cast<ssize_t>(request->size()));
    char report[64];
    ASSERT_GT(recv(sockets[0], report, sizeof report, 0), 0);
    ASSERT_TRUE(LetGoOfTheLauncher(keeper));
    auto kept = Descriptors(keeper);
    EXPECT_EQ(kept.size(), 4u) << testing::PrintToString(Targets(kept));
    EXPECT_EQ(kept.count(stray), 0u);
    EXPECT_TRUE(IsSocket(kept[3]));

    pid_t game = 0;
    std::ifstream("/proc/" + std::to_string(keeper) + "/task/" + std::to_string(keeper) +
                  "/children") >>
        game;
    ASSERT_GT(game, 0);
    kill(game, SIGKILL);
    EXPECT_EQ(waitpid(keeper, nullptr, 0), keeper);
    close(sockets[0]);
    close(stray);
}

TEST_F(KeeperTest, ExtraVariablesReachTheGameOnTopOfTheLaunchersEnvironment) {
    setenv("TOVI_TEST_LAUNCHER", "kept", 1);
    setenv("TOVI_TEST_REPLACED", "launcher", 1);
    StartOptions options;
    options.environment = {{"TOVI_TEST_NEW", "one two=three"},
                           {"TOVI_TEST_REPLACED", "game"},
                           {"TOVI_TEST_EMPTY", ""}};
    auto game = processes.Start(Game("env > '" + (dir / "env") + "'"), options);
    ASSERT_TRUE(game);
    EXPECT_TRUE(platform::PollProcessWait().WaitForExit(*game));
    ASSERT_TRUE(Eventually([&] { return Exists(dir / "env"); }));
    std::string env = "\n" + ReadFile(dir / "env");
    for (const char* line : {"TOVI_TEST_NEW=one two=three", "TOVI_TEST_REPLACED=game",
                             "TOVI_TEST_EMPTY=", "TOVI_TEST_LAUNCHER=kept"})
        EXPECT_NE(env.find("\n" + std::string(line) + "\n"), std::string::npos) << line;
    EXPECT_EQ(env.find("TOVI_TEST_REPLACED=launcher"), std::string::npos);
    unsetenv("TOVI_TEST_LAUNCHER");
    unsetenv("TOVI_TEST_REPLACED");
}

TEST_F(KeeperTest, AStartThatFailsIsAFailureAndLeavesNoProcessBehind) {
    AdoptOrphans();
    platform::CommandLine runs = Game("touch '" + (dir / "ran") + "'");
    WriteFile(dir / "plain", "#!/bin/sh\ntouch '" + (dir / "ran") + "'\n");
    auto with = [&runs](auto change) {
        platform::CommandLine command = runs;
        change(command);
        return command;
    };
    auto variable = [](std::string name) {
        StartOptions options;
        options.environment = {{std::move(name), "x"}};
        return options;
    };
    platform::LinuxProcesses noKeeper(dir / "tovi-keeper");
    struct Case {
        const char* what;
        platform::Processes& processes;
        platform::CommandLine command;
        StartOptions options;
    };
    const Case cases[] = {
        {"missing program", processes, with([&](auto& c) { c.program = dir / "missing"; }), {}},
        {"not executable", processes, with([&](auto& c) { c.program = dir / "plain"; }), {}},
        {"missing folder", processes, with([&](auto& c) { c.folder = dir / "gone"; }), {}},
        {"no keeper", noKeeper, runs, {}},
        {"empty variable name", processes, runs, variable("")},
        {"'=' in a variable name", processes, runs, variable("A=B")},
        {"NUL in a variable name", processes, runs, variable(std::string("A\0B", 3))},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.processes.Start(c.command, c.options)) << c.what;
        EXPECT_TRUE(Children().empty()) << c.what;
    }
    EXPECT_FALSE(Exists(dir / "ran"));
}

// The keeper of the next play is started while the launcher is idle and waits for its request:
// it holds nothing of the launcher's folder or session, starts nothing of itself, and ends once
// the launcher lets it go, or is gone.
TEST_F(KeeperTest, AKeeperStartedAheadWaitsApartAndEndsWhenTheLauncherLetsItGo) {
    AdoptOrphans();
    {
        platform::LinuxProcesses launcher(KeeperPath());
        launcher.StartKeeperAhead();
        pid_t keeper = StayingKeeper();
        ASSERT_GT(keeper, 0);
        launcher.StartKeeperAhead();  // one waits already
        EXPECT_EQ(Children(), std::vector<pid_t>{keeper});
        EXPECT_EQ(Link("/proc/" + std::to_string(keeper) + "/cwd"), "/");
        EXPECT_EQ(Field(keeper, 6), std::to_string(keeper));  // a session of its own
        // It opens /dev/null for its standard input and closes it again right after: its
        // settled state is counted.
        Eventually([&] { return Descriptors(keeper).size() <= 4; });
        auto kept = Descriptors(keeper);
        EXPECT_EQ(kept.size(), 4u) << testing::PrintToString(Targets(kept));
        EXPECT_TRUE(IsSocket(kept[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(ReadFile("/proc/" + std::to_string(keeper) + "/task/" + std::to_string(keeper) +
                           "/children"),
                  "");
    }
    // Let go and reaped as the launcher's processes go.
    EXPECT_TRUE(Children().empty());

    // A launcher killed while its keeper waits: the keeper ends as the socket does.
    pid_t launcher = fork();
    if (launcher == 0) {
        platform::LinuxProcesses dying(KeeperPath());
        dying.StartKeeperAhead();
        raise(SIGKILL);
    }
    ASSERT_EQ(waitpid(launcher, nullptr, 0), launcher);
    auto orphans = Children();  // the keeper, adopted as the launcher died
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_TRUE(EndsSoon(orphans[0]));
    EXPECT_EQ(waitpid(orphans[0], nullptr, 0), orphans[0]);
}

// The start goes through the keeper started ahead, which is named before the game runs: what
// must outlive the launcher (the journal) can name the play's keeper before there is a play.
TEST_F(KeeperTest, TheStartGoesThroughTheKeeperStartedAheadNamedBeforeTheGameRuns) {
    processes.StartKeeperAhead();
    pid_t ahead = StayingKeeper();
    ASSERT_GT(ahead, 0);
    std::optional<ProcessIdentity> named;
    std::string childrenWhenNamed = "not asked";
    StartOptions options;
    options.keeperKnown = [&](const ProcessIdentity& keeper) {
        named = keeper;
        childrenWhenNamed = ReadFile("/proc/" + std::to_string(keeper.pid) + "/task/" +
                                     std::to_string(keeper.pid) + "/children");
        return true;
    };
    auto play = processes.Start(Game("exec sleep 30"), options);
    ASSERT_TRUE(play);
    ASSERT_TRUE(named);
    EXPECT_EQ(*named, play->Identity());
    EXPECT_EQ(named->pid, ahead);
    EXPECT_EQ(Field(ahead, 22), std::to_string(named->startTicks));
    EXPECT_EQ(named->bootId, platform::ReadBootId());
    EXPECT_EQ(childrenWhenNamed, "");  // no game yet
    EXPECT_EQ(Field(play->ProgramIdentity().pid, 4), std::to_string(ahead));
    kill(play->ProgramIdentity().pid, SIGKILL);
    EXPECT_TRUE(platform::PollProcessWait().WaitForExit(*play));
}

// A keeper started ahead that is gone by the start (killed) is reaped, and a fresh one starts
// the game.
TEST_F(KeeperTest, AKeeperStartedAheadAndKilledIsReplacedAtTheStart) {
    processes.StartKeeperAhead();
    pid_t ahead = StayingKeeper();
    ASSERT_GT(ahead, 0);
    kill(ahead, SIGKILL);
    ASSERT_TRUE(Eventually([&] { return Field(ahead, 3) == "Z"; }));
    auto play = processes.Start(Game("exec sleep 30"));
    ASSERT_TRUE(play);
    EXPECT_NE(play->Identity().pid, ahead);
    EXPECT_EQ(Children(), std::vector<pid_t>{play->Identity().pid});
    kill(play->ProgramIdentity().pid, SIGKILL);
    EXPECT_TRUE(platform::PollProcessWait().WaitForExit(*play));
}

}  // namespace
}  // namespace tovi::test
