// Building the document of a full catalogue (the settings, 120 play counts and 120 histories of
// 999 plays) and saving "Tovi.ini", each beside its floor measured in the same loop: a plain
// buffered read of the same files, and a write, flush and rename of the same bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "bench/support/bench_catalogue.h"
#include "bench/support/bench_timing.h"
#include "launcher/catalogue/document.h"
#include "tests/support/temp_folder.h"

namespace {

using tovi::bench::FloorAndMeasured;
using tovi::bench::Now;

struct FullCatalogue {
    FullCatalogue()
        : made(tovi::bench::WriteBenchCatalogue(dir.Path(), tovi::bench::Plays::Full,
                                                "/usr/games/game --fullscreen")) {}
    tovi::test::TempFolder dir;
    tovi::test::TestEnv env;
    tovi::bench::BenchCatalogue made;
};

// The floor: each file read whole into memory through the C library's buffered reads.
std::size_t ReadPlainly(const std::vector<std::string>& files) {
    char buffer[64 * 1024];
    std::size_t total = 0;
    for (const std::string& path : files) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) continue;
        std::string content;
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f)) content.append(buffer, n);
        std::fclose(f);
        total += content.size();
    }
    return total;
}

void BM_LoadDocument(benchmark::State& state) {
    FullCatalogue fixture;
    FloorAndMeasured figures;
    for (auto _ : state) {
        double f0 = Now();
        benchmark::DoNotOptimize(ReadPlainly(fixture.made.files));
        double f1 = Now();
        auto doc =
            std::make_unique<tovi::Document>(fixture.env.services, fixture.made.folder + "tovi");
        double m1 = Now();
        benchmark::DoNotOptimize(doc->Catalogue().Slot(7, 14).PlayCount());
        figures.Add(f1 - f0, m1 - f1);
        state.SetIterationTime(m1 - f1);
        doc.reset();
    }
    figures.Report(state, "ms", 1e3);
}
BENCHMARK(BM_LoadDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor of a save: the same bytes written to a new file beside it, flushed, renamed over it.
bool WriteFlushRename(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".floor";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(tmp.c_str(), path.c_str()) == 0;
}

void BM_SaveSettings(benchmark::State& state) {
    FullCatalogue fixture;
    tovi::Document doc(fixture.env.services, fixture.made.folder + "tovi");
    std::string ini = fixture.made.files.front();
    std::string bytes = tovi::test::ReadFile(ini);
    FloorAndMeasured figures;
    for (auto _ : state) {
        double f0 = Now();
        bool floorOk = WriteFlushRename(ini, bytes);
        double f1 = Now();
        bool saved = doc.Settings().Save();
        double m1 = Now();
        if (!floorOk || !saved) {
            state.SkipWithError("a save failed");
            break;
        }
        figures.Add(f1 - f0, m1 - f1);
        state.SetIterationTime(m1 - f1);
    }
    figures.Report(state, "ms", 1e3);
}
BENCHMARK(BM_SaveSettings)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
