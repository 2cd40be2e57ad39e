#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "keeper_fixture.h"
#include "platform/keeper_common/process_stat_linux.h"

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

TEST_F(KeeperTest, TheLauncherHasNoChildLeftOnceAGameRuns) {
    auto game = processes.Start(Game("exec sleep 30"));
    ASSERT_TRUE(game);
    EXPECT_TRUE(Children().empty());
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    kill(game->Identity().pid, SIGKILL);
    EXPECT_TRUE(platform::PollProcessWait().WaitForExit(*game));
}

TEST_F(KeeperTest, AGameIsKnownByItsIdentityWhileItRunsAndNotOnceItHasEnded) {
    AdoptOrphans();
    auto game = processes.Start(Game("exec sleep 30"));
    ASSERT_TRUE(game);
    const ProcessIdentity id = game->Identity();
    EXPECT_EQ(id.bootId, platform::ReadBootId());
    EXPECT_EQ(Field(id.pid, 22), std::to_string(id.startTicks));
    EXPECT_TRUE(processes.IsRunning(id));

    auto changed = [&id](auto change) {
        ProcessIdentity other = id;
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
        EXPECT_FALSE(processes.Watch(other));
    }

    auto watched = processes.Watch(id);
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->Identity(), id);
    EXPECT_FALSE(watched->HasEnded());
    kill(id.pid, SIGKILL);
    platform::PollProcessWait wait;
    EXPECT_TRUE(wait.WaitForExit(*watched));
    EXPECT_TRUE(wait.WaitForExit(*game));
    EXPECT_TRUE(game->HasEnded());
    // Ended but not yet reaped, then gone.
    EXPECT_EQ(Field(id.pid, 3), "Z");
    EXPECT_FALSE(processes.IsRunning(id));
    EXPECT_FALSE(processes.Watch(id));
    ASSERT_EQ(waitpid(id.pid, nullptr, 0), id.pid);
    EXPECT_FALSE(processes.IsRunning(id));
    EXPECT_FALSE(processes.Watch(id));
}

TEST_F(KeeperTest, TheStayingKeeperHoldsNothingOfTheLaunchersAndTheGameOnlyTheStandardThree) {
    AdoptOrphans();
    // A descriptor any child would inherit, as the program folder's lock is.
    int marker = open((dir / "marker").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(marker, 3);
    auto game = processes.Start(Game("exec sleep 30"));
    ASSERT_TRUE(game);
    pid_t gamePid = game->Identity().pid;
    pid_t keeper = StayingKeeper();
    ASSERT_GT(keeper, 0);
    // The report's socket is let go of right after the report.
    auto targets = [](const std::map<int, std::string>& open) {
        std::vector<std::string> all;
        for (const auto& [fd, target] : open) all.push_back(target);
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::vector<std::string> kept{"/dev/null", "/dev/null", "/dev/null",
                                        "anon_inode:[pidfd]"};
    EXPECT_TRUE(Eventually([&] { return targets(Descriptors(keeper)) == kept; }))
        << testing::PrintToString(targets(Descriptors(keeper)));
    EXPECT_EQ(Link("/proc/" + std::to_string(keeper) + "/cwd"), "/");
    EXPECT_EQ(Field(keeper, 6), std::to_string(keeper));  // a session of its own

    // Once the script has become the program it runs, it holds what the game was given.
    ASSERT_TRUE(Eventually(
        [&] { return ReadFile("/proc/" + std::to_string(gamePid) + "/comm") == "sleep\n"; }));
    auto gameOpen = Descriptors(gamePid);
    EXPECT_EQ(gameOpen.size(), 3u);
    EXPECT_EQ(gameOpen.count(0) + gameOpen.count(1) + gameOpen.count(2), 3u);
    EXPECT_EQ(Link("/proc/" + std::to_string(gamePid) + "/cwd"), dir.Path());
    EXPECT_EQ(Field(gamePid, 6), std::to_string(gamePid));
    close(marker);

    kill(gamePid, SIGKILL);
    EXPECT_TRUE(EndsSoon(keeper));  // the keeper ends with its game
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

}  // namespace
}  // namespace tovi::test
