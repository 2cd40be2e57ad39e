// The launcher as a whole process on a full catalogue, beside a bare Qt Widgets window (the
// floor), both started by turns from this driver on the display named by DISPLAY (Xvfb):
//  - start-up: from the start of the process until its first window is mapped;
//  - peak memory: the launcher with all 120 games shown (launcher_memory) beside the bare window
//    once it has painted.
// A third figure, the bare window with one line of Japanese, shows what the Japanese fonts
// alone cost, which the bare window does not load.
//   process_bench LAUNCHER KEEPER BARE_WINDOW LAUNCHER_MEMORY [RUNS]

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/bench_catalogue.h"
#include "bench/support/bench_timing.h"
#include "bench/support/map_watch.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using tovi::bench::MapWatch;
using tovi::bench::Now;

pid_t Spawn(const std::vector<std::string>& args, int outputFd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void End(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Seconds from the spawn until the program's first window was mapped.
std::optional<double> StartUp(MapWatch& watch, const std::vector<std::string>& args) {
    watch.Drain();
    double t0 = Now();
    pid_t pid = Spawn(args);
    auto mapped = pid > 0 ? watch.NextMap() : std::nullopt;
    End(pid);
    if (!mapped) return std::nullopt;
    return *mapped - t0;
}

// The "peak_kb N" a program prints; nullopt when it printed none.
std::optional<long> PeakOf(const std::vector<std::string>& args) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    pid_t pid = Spawn(args, ends[1]);
    close(ends[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(ends[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    long kb = 0;
    auto at = out.find("peak_kb ");
    if (at == std::string::npos || std::sscanf(out.c_str() + at, "peak_kb %ld", &kb) != 1)
        return std::nullopt;
    return kb;
}

template <typename T>
T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename T>
T Mean(const std::vector<T>& v) {
    T sum{};
    for (T x : v) sum += x;
    return sum / static_cast<T>(v.size());
}

// One line: the floor's mean and median, the measured program's (named `who`) mean, median and
// worst, and the ratios of the means and of the medians.
void Print(const char* what, const std::vector<double>& floor, const char* who,
           const std::vector<double>& measured, const char* unit, double scale) {
    std::printf(
        "%-28s floor %6.1f %s (median %.1f)  %s %6.1f %s (median %.1f, max %.1f)  "
        "ratio %.2f (of medians %.2f)  runs %zu\n",
        what, Mean(floor) * scale, unit, Median(floor) * scale, who, Mean(measured) * scale, unit,
        Median(measured) * scale, *std::max_element(measured.begin(), measured.end()) * scale,
        Mean(measured) / Mean(floor), Median(measured) / Median(floor), measured.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s LAUNCHER KEEPER BARE_WINDOW LAUNCHER_MEMORY [RUNS]\n",
                     argv[0]);
        return 2;
    }
    int runs = argc > 5 ? std::atoi(argv[5]) : 20;
    MapWatch watch;
    if (!watch.Ok()) {
        std::fprintf(stderr, "no display: run under Xvfb (xvfb-run)\n");
        return 1;
    }
    // The launcher runs from a program folder of its own, its data beside it.
    tovi::test::TempFolder folder;
    auto made = tovi::bench::WriteBenchCatalogue(folder.Path(), tovi::bench::Plays::Full,
                                                 "/usr/games/game --fullscreen");
    namespace fs = std::filesystem;
    std::string launcher = made.folder + "tovi";
    fs::copy_file(argv[1], launcher);
    fs::copy_file(argv[2], made.folder + "tovi-keeper");

    std::string bare = argv[3];
    std::vector<double> floor, text, tovi;
    for (int i = 0; i < runs; ++i) {
        auto plain = StartUp(watch, {bare});
        auto lettered = StartUp(watch, {bare, "--text"});
        auto started = StartUp(watch, {launcher});
        if (!plain || !lettered || !started) {
            std::fprintf(stderr, "a window did not appear\n");
            return 1;
        }
        floor.push_back(*plain);
        text.push_back(*lettered);
        tovi.push_back(*started);
    }
    Print("start-up to the first map", floor, "tovi", tovi, "ms", 1e3);
    Print("start-up to the first map", floor, "bare window with Japanese text", text, "ms", 1e3);

    std::vector<double> floorKb, textKb, toviKb;
    for (int i = 0; i < std::max(3, runs / 4); ++i) {
        auto plain = PeakOf({bare, "--peak"});
        auto lettered = PeakOf({bare, "--peak", "--text"});
        auto shown = PeakOf({argv[4], made.folder});
        if (!plain || !lettered || !shown) {
            std::fprintf(stderr, "a peak was not told\n");
            return 1;
        }
        floorKb.push_back(static_cast<double>(*plain));
        textKb.push_back(static_cast<double>(*lettered));
        toviKb.push_back(static_cast<double>(*shown));
    }
    Print("peak memory, 120 games shown", floorKb, "tovi", toviKb, "MB", 1.0 / 1024);
    Print("peak memory", floorKb, "bare window with Japanese text", textKb, "MB", 1.0 / 1024);
    return 0;
}
