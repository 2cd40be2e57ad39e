// Two rows measured in the launcher's own process, built as its main builds it, on a full
// catalogue whose games are tiny programs of the build (tiny_game.cpp):
//   second click   from the second click on a chosen game until the game's own code runs (its
//                  start stamp), beside posix_spawn of the same program from this process,
//                  which holds the full catalogue's window, until the same; by turns, with
//                  50 ms of idle before each round as between a user's clicks
//   launcher CPU   the launcher's processor time (all its threads) during an Auto-mode play of
//                  a game that runs 10 s, from the click until the play is recorded
// Run it on a display (Xvfb).
//   window_bench [--rounds=N] [--cores=LIST]

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTest>
#include <cstdio>
#include <filesystem>

#include "bench/support/bench_catalogue.h"
#include "bench/support/bench_options.h"
#include "bench/support/bench_timing.h"
#include "bench/support/launcher_run.h"
#include "bench/support/start_stamps.h"
#include "bench/support/turns.h"
#include "tests/support/keeper_path.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using tovi::bench::LauncherRun;
using tovi::bench::Now;
using tovi::bench::PaintNow;
using tovi::bench::StartStamps;
using tovi::bench::Turns;

// The game of slot k of the first group runs again and again: its log of 999 plays is emptied
// first, and again before the table fills up.
void MakeRoom(LauncherRun& run, int k) {
    tovi::GameSlot& slot = run.Games().Slot(0, k);
    if (slot.HasRoomForPlay() && slot.PlayCount() < 900) return;
    tovi::test::WriteFile(*slot.LogPath(), "");
    slot.LoadHistory();
}

// Keepers of ended plays, left to this process.
void ReapKeepers() {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

double ProcessorSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// Chooses slot k of group 0, so the next click on it plays.
void Choose(LauncherRun& run, int k) {
    run.ClickTab(0);
    if (run.Form().ChosenSlot() == k) run.ClickButton((k + 1) % tovi::kSlotsPerGroup);
    run.ClickButton(k);
    PaintNow();
}

bool SecondClick(LauncherRun& run, const StartStamps& stamps, int rounds) {
    std::string game = TOVI_TINY_GAME;
    char* argv[] = {game.data(), const_cast<char*>(stamps.Path().c_str()), nullptr};
    Choose(run, 0);
    Turns turns;
    for (int i = 0; i < rounds; ++i) {
        MakeRoom(run, 0);
        QTest::qWait(50);
        double f0 = Now();
        pid_t pid = 0;
        bool spawned = posix_spawn(&pid, game.c_str(), nullptr, nullptr, argv, environ) == 0;
        auto floorRan = spawned ? stamps.Next() : std::nullopt;
        if (spawned) waitpid(pid, nullptr, 0);
        double m0 = Now();
        run.ClickButton(0);  // returns once the game has ended and its play is recorded
        auto ran = stamps.Next();
        ReapKeepers();
        if (!floorRan || !ran || run.TakeMessages() != 0) {
            std::fprintf(stderr, "a start failed\n");
            return false;
        }
        turns.Add(*floorRan - f0, *ran - m0);
    }
    turns.Print("second click until the game runs", "posix_spawn from the full window", "ms", 1e3,
                "<= 1.3 x");
    return true;
}

bool AutoPlayProcessorTime(LauncherRun& run, const StartStamps& stamps) {
    tovi::GameSlot& slot = run.Games().Slot(0, 2);
    tovi::SlotEntry entry = slot.Entry();
    entry.programPath = std::string(TOVI_TINY_GAME) + " " + stamps.Path() + " 10";
    slot.RestoreEntry(entry);
    std::vector<double> cpu;
    for (int i = 0; i < 2; ++i) {
        MakeRoom(run, 2);
        Choose(run, 2);
        QTest::qWait(50);
        double before = ProcessorSeconds();
        run.ClickButton(2);  // the play: the game runs 10 seconds
        cpu.push_back(ProcessorSeconds() - before);
        if (!stamps.Next() || run.TakeMessages() != 0) {
            std::fprintf(stderr, "the game did not start\n");
            return false;
        }
        ReapKeepers();
    }
    tovi::bench::PrintFigure("launcher CPU, a 10 s Auto-mode play", cpu, "ms", 1e3, "<= 5 ms");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = tovi::bench::TakeBenchOptions(argc, argv, 200);
    // Keepers are left to this process rather than to a system init that may not reap them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    StartStamps stamps;
    tovi::test::TempFolder dir;
    auto made = tovi::bench::WriteBenchCatalogue(dir.Path(), tovi::bench::Fill::Full,
                                                 std::string(TOVI_TINY_GAME) + " " + stamps.Path());
    std::filesystem::copy_file(tovi::test::KeeperPath(), made.folder + "tovi-keeper");
    LauncherRun run(argc, argv, made.folder);
    if (!run.Start()) return 1;
    QTest::qWait(500);
    bool ok = SecondClick(run, stamps, options.rounds) && AutoPlayProcessorTime(run, stamps);
    std::fflush(stdout);
    std::_Exit(ok ? 0 : 1);
}
