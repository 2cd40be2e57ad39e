// One run of the launcher in a fresh process, on the catalogue of a program folder, for the
// whole-process driver (process_bench), which runs it by turns on a full catalogue and on its
// floor's. The launcher starts as its main starts it; once its window is on the display and
// 500 ms have passed, as for a user's first click:
//   window_once FOLDER click    one left click on a game button; prints "ms <time>", until
//                               what it changed is on the display
//   window_once FOLDER switch   a game chosen, then the tabs of groups 1 to 7 clicked, each the
//                               group's first showing ("first <ms>"), then three times round
//                               all eight groups ("again <ms>"), 100 ms apart
//   window_once FOLDER memory   each group shown once and a game chosen in each, then 2 s
//                               idle; prints "peak_kb <VmHWM>"
// FOLDER ends with '/'. Ends with 1 when the launcher did not start or showed a message.

#include <QTest>
#include <cstdio>
#include <cstring>

#include "bench/support/bench_timing.h"
#include "bench/support/launcher_run.h"
#include "bench/support/peak_memory.h"

namespace {

using tovi::bench::LauncherRun;
using tovi::bench::Now;
using tovi::bench::PaintNow;

template <typename Act>
double Timed(Act act) {
    double t0 = Now();
    act();
    PaintNow();
    return Now() - t0;
}

void Click(LauncherRun& run) {
    std::printf("ms %.4f\n", Timed([&] { run.ClickButton(1); }) * 1e3);
}

void Switch(LauncherRun& run) {
    run.ClickButton(1);
    PaintNow();
    QTest::qWait(100);
    for (int g = 1; g < tovi::kGroupCount; ++g) {
        std::printf("first %.4f\n", Timed([&] { run.ClickTab(g); }) * 1e3);
        QTest::qWait(100);
    }
    for (int round = 0; round < 3; ++round) {
        for (int g = 0; g < tovi::kGroupCount; ++g) {
            std::printf("again %.4f\n", Timed([&] { run.ClickTab(g); }) * 1e3);
            QTest::qWait(100);
        }
    }
}

void Memory(LauncherRun& run) {
    for (int g = 0; g < tovi::kGroupCount; ++g) {
        run.ClickTab(g);
        // Not the slot chosen in the group before: a click on that would play.
        run.ClickButton(run.NextButton());
        PaintNow();
    }
    QTest::qWait(2000);
    std::printf("peak_kb %ld\n", tovi::bench::PeakMemoryKb());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER/ click|switch|memory\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    std::string mode = argv[2];
    LauncherRun run(argc, argv, folder);
    if (!run.Start()) return 1;
    QTest::qWait(500);
    if (mode == "click") {
        Click(run);
    } else if (mode == "switch") {
        Switch(run);
    } else if (mode == "memory") {
        Memory(run);
    } else {
        return 2;
    }
    std::fflush(stdout);
    // Nothing of the catalogue is saved: the next run finds the folder as this one did.
    std::_Exit(run.TakeMessages() == 0 ? 0 : 1);
}
