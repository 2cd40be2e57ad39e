// The process layer's share of a game's start, apart from the window: from the call until the
// game's own code runs (its start stamp), through the keeper, beside posix_spawn of the same
// program from this process; by turns. Not a row of its own: it shows how much of the second
// click is the start itself.
//   game_start_bench [--rounds=N] [--cores=LIST]

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cstdio>

#include "bench/support/bench_options.h"
#include "bench/support/bench_timing.h"
#include "bench/support/start_stamps.h"
#include "bench/support/turns.h"
#include "platform/processes/processes.h"
#include "tests/support/keeper_path.h"

extern char** environ;

int main(int argc, char** argv) {
    using tovi::bench::Now;
    auto options = tovi::bench::TakeBenchOptions(argc, argv, 300);
    // Keepers are left to this process rather than to a system init that may not reap them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    tovi::bench::StartStamps stamps;
    tovi::platform::LinuxProcesses processes(tovi::test::KeeperPath());
    tovi::platform::PollProcessWait wait;
    std::string game = TOVI_TINY_GAME;
    tovi::platform::CommandLine command{game, {stamps.Path()}, TOVI_TINY_GAME_FOLDER};
    char* args[] = {game.data(), const_cast<char*>(stamps.Path().c_str()), nullptr};
    tovi::bench::Turns returned, running, ahead;
    for (int i = 0; i < options.rounds; ++i) {
        double t0 = Now();
        pid_t pid = 0;
        bool spawned = posix_spawn(&pid, game.c_str(), nullptr, nullptr, args, environ) == 0;
        double t1 = Now();
        auto ran = spawned ? stamps.Next() : std::nullopt;
        if (spawned) waitpid(pid, nullptr, 0);

        double k0 = Now();
        auto play = processes.Start(command);
        double k1 = Now();
        auto kept = play ? stamps.Next() : std::nullopt;
        if (!ran || !kept) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        double floorRunning = *ran - t0;
        returned.Add(t1 - t0, k1 - k0);
        running.Add(floorRunning, *kept - k0);
        wait.WaitForExit(*play);
        play.reset();

        // The same through a keeper started ahead, as the launcher does at idle.
        processes.StartKeeperAhead();
        usleep(20000);
        double a0 = Now();
        auto readied = processes.Start(command);
        auto aheadRan = readied ? stamps.Next() : std::nullopt;
        if (!aheadRan) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        ahead.Add(floorRunning, *aheadRan - a0);
        wait.WaitForExit(*readied);
        readied.reset();
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }
    returned.Print("a start through the keeper, call returned", "posix_spawn returned", "us", 1e6,
                   "(no row)");
    running.Print("a start through the keeper, game running", "posix_spawn, game running", "us",
                  1e6, "(no row)");
    ahead.Print("a start through a keeper ready, game running", "posix_spawn, game running", "us",
                1e6, "(no row)");
    return 0;
}
