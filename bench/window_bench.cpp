// The window's answers, each beside its floor in the same loop: a first click on a game with 999
// plays beside the same click on an unplayed game; a switch to a group of 15 such games beside a
// switch between groups of unplayed games; the second click until the game's process runs
// beside a plain posix_spawn of the same game from the launcher's own process; and the
// launcher's processor time while an Auto-mode game runs for 10 seconds. Run it on a display
// (Xvfb) to count the picture's way to the screen; QT_QPA_PLATFORM=offscreen works too.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "bench/support/bench_timing.h"
#include "bench/support/bench_window.h"
#include "bench/support/paint_count.h"
#include "bench/support/start_stamps.h"
#include "platform/qt/japanese_ui.h"
#include "tests/support/keeper_path.h"

extern char** environ;

namespace {

using tovi::bench::BenchWindow;
using tovi::bench::FloorAndMeasured;
using tovi::bench::Now;
using tovi::bench::PaintCount;
using tovi::bench::PaintNow;
using tovi::bench::Plays;

struct Windows {
    BenchWindow full{Plays::Full, TOVI_TINY_GAME, tovi::test::KeeperPath()};
    BenchWindow unplayed{Plays::None, TOVI_TINY_GAME, tovi::test::KeeperPath()};
};

// The windows are built once for the whole run (a catalogue takes a while to write), and
// closed before the application ends.
std::unique_ptr<Windows>& SharedWindows() {
    static std::unique_ptr<Windows> windows;
    return windows;
}

Windows& Shared() {
    if (!SharedWindows()) SharedWindows() = std::make_unique<Windows>();
    return *SharedWindows();
}

// Seconds from before `act` until every update it caused is on the screen.
template <typename Act>
double Timed(Act act) {
    double t0 = Now();
    act();
    PaintNow();
    return Now() - t0;
}

void BM_FirstClick(benchmark::State& state) {
    Windows& w = Shared();
    FloorAndMeasured figures;
    for (auto _ : state) {
        double floor = Timed([&] { w.unplayed.ClickButton(w.unplayed.NextButton()); });
        double measured = Timed([&] { w.full.ClickButton(w.full.NextButton()); });
        figures.Add(floor, measured);
        state.SetIterationTime(measured);
    }
    figures.Report(state, "ms", 1e3);
}
BENCHMARK(BM_FirstClick)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GroupSwitch(benchmark::State& state) {
    Windows& w = Shared();
    // A game has been chosen, so each switch shows the new group's game and its history.
    w.full.ClickButton(w.full.NextButton());
    w.unplayed.ClickButton(w.unplayed.NextButton());
    PaintNow();
    FloorAndMeasured figures;
    PaintCount paints;
    int switches = 0;
    int g = 0;
    for (auto _ : state) {
        g = (g + 1) % tovi::kGroupCount;
        double floor = Timed([&] { w.unplayed.ClickTab(g); });
        double measured = Timed([&] { w.full.ClickTab(g); });
        figures.Add(floor, measured);
        state.SetIterationTime(measured);
        switches += 2;
    }
    figures.Report(state, "ms", 1e3);
    if (switches) state.counters["paints"] = static_cast<double>(paints.Count()) / switches;
}
BENCHMARK(BM_GroupSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game of slot 0 of the first group runs again and again: its log is emptied before the
// table fills up.
void MakeRoom(BenchWindow& w) {
    tovi::GameSlot& slot = w.Games().Slot(0, 0);
    if (slot.HasRoomForPlay()) return;
    tovi::test::WriteFile(*slot.LogPath(), "");
    slot.LoadHistory();
}

void BM_SecondClick(benchmark::State& state) {
    // Keepers left to this process rather than to a system init that may not reap them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Windows& w = Shared();
    w.unplayed.ClickTab(0);
    if (w.unplayed.Form().ChosenSlot() == 0) w.unplayed.ClickButton(1);
    w.unplayed.ClickButton(0);  // selected: the next click plays
    PaintNow();
    char* argv[] = {const_cast<char*>(TOVI_TINY_GAME), nullptr};
    tovi::bench::StartStamps stamps;
    FloorAndMeasured figures;
    for (auto _ : state) {
        state.PauseTiming();
        MakeRoom(w.unplayed);
        state.ResumeTiming();
        double f0 = Now();
        pid_t pid = 0;
        bool spawned = posix_spawn(&pid, TOVI_TINY_GAME, nullptr, nullptr, argv, environ) == 0;
        auto floorRan = spawned ? stamps.Next() : std::nullopt;
        if (spawned) waitpid(pid, nullptr, 0);
        double m0 = Now();
        w.unplayed.ClickButton(0);  // returns once the game has ended and its play is recorded
        auto ran = stamps.Next();
        while (waitpid(-1, nullptr, WNOHANG) > 0) {  // keepers that have noted the end
        }
        if (!floorRan || !ran || w.unplayed.TakeMessages() != 0) {
            state.SkipWithError("a start failed");
            break;
        }
        figures.Add(*floorRan - f0, *ran - m0);
        state.SetIterationTime(*ran - m0);
    }
    figures.Report(state, "ms", 1e3);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}
BENCHMARK(BM_SecondClick)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

double ProcessorSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

void BM_AutoPlayProcessorTime(benchmark::State& state) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Windows& w = Shared();
    tovi::GameSlot& slot = w.unplayed.Games().Slot(0, 2);
    tovi::SlotEntry entry = slot.Entry();
    entry.programPath = std::string(TOVI_TINY_GAME) + " 10";
    slot.RestoreEntry(entry);
    w.unplayed.ClickTab(0);
    if (w.unplayed.Form().ChosenSlot() == 2) w.unplayed.ClickButton(1);
    w.unplayed.ClickButton(2);
    PaintNow();
    tovi::bench::StartStamps stamps;
    for (auto _ : state) {
        double wall = Now();
        double cpu = ProcessorSeconds();
        w.unplayed.ClickButton(2);  // the play: the game runs 10 seconds
        state.counters["cpu_ms"] = (ProcessorSeconds() - cpu) * 1e3;
        state.counters["wall_s"] = Now() - wall;
        if (!stamps.Next()) state.SkipWithError("the game did not start");
    }
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}
BENCHMARK(BM_AutoPlayProcessorTime)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    tovi::platform::InstallJapaneseTranslations(app);
    tovi::platform::InstallJapaneseFonts();
    benchmark::Initialize(&argc, argv);
    std::printf("Qt platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    SharedWindows().reset();
    benchmark::Shutdown();
    return 0;
}
