// Start-up and exit of a full catalogue: 120 games with 999 plays each, every log read at start
// and "Tovi.ini" written at exit. Prints the time of each per iteration.

#include <benchmark/benchmark.h>

#include <memory>

#include "launcher/catalogue/tovi_doc.h"
#include "launcher/history/play_log.h"
#include "tests/support/temp_folder.h"

namespace {

using tovi::test::TempFolder;
using tovi::test::TestEnv;

// A program folder whose catalogue is full and whose every game has a full log.
struct FullCatalogue {
    FullCatalogue() {
        tovi::PlayRecord r;
        r.start = r.end = tovi::DateTimeStamp{21, 5, 9, 2002, 5, 3, 0};
        r.duration = {1, 10, 31};
        std::string log;
        for (int i = 1; i <= tovi::play_log::kMaxPlays; ++i) {
            r.runningTotal = {i % 999, 10, 31};
            log += tovi::play_log::FormatRecord(r, i);
        }
        {
            auto doc = std::make_unique<tovi::ToviDoc>(env.services, dir.Executable());
            for (int g = 0; g < tovi::kGroupCount; ++g)
                for (int s = 0; s < tovi::kSlotsPerGroup; ++s) {
                    std::string title = "Game " + std::to_string(g * 100 + s);
                    doc->Slot(g, s).RestoreEntry(
                        tovi::SlotEntry{title,
                                        "/usr/games/game" + std::to_string(s) + " --fullscreen",
                                        {},
                                        'R',
                                        1});
                    tovi::test::WriteFile(
                        dir.Path() + "/" + tovi::test::U(doc->GroupName(g)) + "/" + title + ".Log",
                        log);
                }
        }
        env.prompter.Take();  // the first start's message
    }
    TempFolder dir;
    TestEnv env;
};

void BM_StartUpWithFullHistories(benchmark::State& state) {
    FullCatalogue fixture;
    for (auto _ : state) {
        auto doc = std::make_unique<tovi::ToviDoc>(fixture.env.services, fixture.dir.Executable());
        benchmark::DoNotOptimize(doc->Slot(7, 14).PlayCount());
        state.PauseTiming();
        doc.reset();  // the save is measured on its own below
        state.ResumeTiming();
    }
    state.counters["plays"] = 120.0 * tovi::play_log::kMaxPlays;
}
BENCHMARK(BM_StartUpWithFullHistories)->Unit(benchmark::kMillisecond);

void BM_SaveSettings(benchmark::State& state) {
    FullCatalogue fixture;
    tovi::ToviDoc doc(fixture.env.services, fixture.dir.Executable());
    for (auto _ : state) benchmark::DoNotOptimize(doc.SaveSettings());
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
