// The process layer's share of a game's start: from the call until the game's process runs,
// through the keeper, beside the floor of a plain posix_spawn of the same program from this
// process. Both are measured twice over: until the call returns, and until the game's own code
// runs (its start stamp on the steady clock, read back from its standard output). Floor and
// keeper starts take turns in one loop, so both see the same machine.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/support/bench_timing.h"
#include "bench/support/start_stamps.h"
#include "platform/processes/processes.h"
#include "tests/support/keeper_path.h"

extern char** environ;

namespace {

using tovi::bench::Now;

struct Figures {
    double returned = 0, running = 0;
};

void BM_GameStart(benchmark::State& state) {
    // Keepers left to this process rather than to a system init that may not reap them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    tovi::platform::LinuxProcesses processes(tovi::test::KeeperPath());
    tovi::platform::PollProcessWait wait;
    tovi::platform::CommandLine command{TOVI_TINY_GAME, {}, TOVI_TINY_GAME_FOLDER};
    char* argv[] = {const_cast<char*>(TOVI_TINY_GAME), nullptr};
    Figures floor, keeper;
    tovi::bench::StartStamps stamps;
    for (auto _ : state) {
        double t0 = Now();
        pid_t pid = 0;
        bool spawned = posix_spawn(&pid, TOVI_TINY_GAME, nullptr, nullptr, argv, environ) == 0;
        double t1 = Now();
        auto ran = spawned ? stamps.Next() : std::nullopt;
        if (spawned) waitpid(pid, nullptr, 0);

        double k0 = Now();
        auto game = processes.Start(command);
        double k1 = Now();
        auto kept = game ? stamps.Next() : std::nullopt;
        if (!ran || !kept) {
            state.SkipWithError("a start failed");
            break;
        }
        floor.returned += t1 - t0;
        floor.running += *ran - t0;
        keeper.returned += k1 - k0;
        keeper.running += *kept - k0;
        state.SetIterationTime(*kept - k0);
        wait.WaitForExit(*game);
        while (waitpid(-1, nullptr, 0) > 0) {  // the keeper, once it has noted the end
        }
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    double n = static_cast<double>(state.iterations());
    if (n == 0) return;
    state.counters["floor_returned_us"] = floor.returned / n * 1e6;
    state.counters["keeper_returned_us"] = keeper.returned / n * 1e6;
    state.counters["ratio_returned"] = keeper.returned / floor.returned;
    state.counters["floor_running_us"] = floor.running / n * 1e6;
    state.counters["keeper_running_us"] = keeper.running / n * 1e6;
    state.counters["ratio_running"] = keeper.running / floor.running;
}
BENCHMARK(BM_GameStart)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
