// The rows measured in fresh processes, each by turns with its floor (A B A B), every process
// started by this driver on the display DISPLAY names (Xvfb):
//   start-up      exec of the built `tovi` on a full catalogue until its main window is mapped,
//                 told by the X server, beside a bare window showing one line of Japanese in
//                 IPA Gothic (bare_window --text), on the same Qt
//   peak memory   VmHWM of the launcher after 2 s idle with each group shown once and a game
//                 chosen in each (window_once memory), beside the same bare window with text
//   document      building the document in a fresh process (load_once document) beside opening,
//                 measuring and reading each log in one read (load_once reads)
//   first click   a first click on a game with 999 plays, 500 ms after the map (window_once
//                 click), beside the same on a game with none, each in a fresh process
//   group switch  switches between full groups, each group's first showing and again
//                 (window_once switch), beside the same between groups with no games
//   process_bench LAUNCHER KEEPER BARE_WINDOW LOAD_ONCE WINDOW_ONCE [ROW...]
//                 [--rounds=N] [--cores=LIST]
// ROW is one of startup, memory, document, click, switch; all of them when none is named.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/bench_catalogue.h"
#include "bench/support/bench_options.h"
#include "bench/support/bench_timing.h"
#include "bench/support/map_watch.h"
#include "bench/support/turns.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using tovi::bench::Fill;
using tovi::bench::MapWatch;
using tovi::bench::Now;
using tovi::bench::Turns;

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

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "process_bench: %s\n", what.c_str());
    std::exit(1);
}

// Seconds from the spawn until the program's first window was mapped.
double StartUp(MapWatch& watch, const std::vector<std::string>& args) {
    watch.Drain();
    double t0 = Now();
    pid_t pid = Spawn(args);
    auto mapped = pid > 0 ? watch.NextMap() : std::nullopt;
    End(pid);
    if (!mapped) Fail("no window from " + args[0]);
    return *mapped - t0;
}

// What a program printed on its standard output, once it has ended successfully.
std::string OutputOf(const std::vector<std::string>& args) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) Fail("no pipe");
    pid_t pid = Spawn(args, ends[1]);
    close(ends[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(ends[0]);
    int status = 1;
    if (pid > 0) waitpid(pid, &status, 0);
    if (pid <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        Fail("failed: " + line);
    }
    return out;
}

// The values of every "key <value>" line of the output, in order.
std::vector<double> Values(const std::string& out, const std::string& key) {
    std::vector<double> values;
    std::size_t at = 0;
    std::string prefix = key + " ";
    while ((at = out.find(prefix, at)) != std::string::npos) {
        if (at == 0 || out[at - 1] == '\n')
            values.push_back(std::atof(out.c_str() + at + prefix.size()));
        at += prefix.size();
    }
    if (values.empty()) Fail("no \"" + key + "\" in: " + out);
    return values;
}

double Value(const std::string& out, const std::string& key) { return Values(out, key).front(); }

struct Folders {
    tovi::test::TempFolder full, unplayed, empty;
    std::string fullPath, unplayedPath, emptyPath;
};

std::string Prepared(const tovi::test::TempFolder& folder, Fill fill, const char* keeper) {
    auto made =
        tovi::bench::WriteBenchCatalogue(folder.Path(), fill, "/usr/games/game --fullscreen");
    std::filesystem::copy_file(keeper, made.folder + "tovi-keeper");
    return made.folder;
}

bool Wanted(const std::vector<std::string>& rows, const char* row) {
    return rows.empty() || std::find(rows.begin(), rows.end(), row) != rows.end();
}

}  // namespace

int main(int argc, char** argv) {
    auto options = tovi::bench::TakeBenchOptions(argc, argv, 20);
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s LAUNCHER KEEPER BARE_WINDOW LOAD_ONCE WINDOW_ONCE [ROW...] "
                     "[--rounds=N] [--cores=LIST]\n",
                     argv[0]);
        return 2;
    }
    const std::string launcher = argv[1], bare = argv[3], loadOnce = argv[4], windowOnce = argv[5];
    std::vector<std::string> rows(argv + 6, argv + argc);
    const int rounds = options.rounds;

    Folders folders;
    folders.fullPath = Prepared(folders.full, Fill::Full, argv[2]);
    folders.unplayedPath = Prepared(folders.unplayed, Fill::Unplayed, argv[2]);
    folders.emptyPath = Prepared(folders.empty, Fill::NoGames, argv[2]);
    // The launcher runs from its program folder, its data beside it.
    std::string tovi = folders.fullPath + "tovi";
    std::filesystem::copy_file(launcher, tovi);

    if (Wanted(rows, "startup")) {
        MapWatch watch;
        if (!watch.Ok()) Fail("no display: run under Xvfb (xvfb-run)");
        Turns turns;
        for (int i = 0; i < rounds; ++i) {
            double floor = StartUp(watch, {bare, "--text"});
            turns.Add(floor, StartUp(watch, {tovi}));
        }
        turns.Print("start-up to the window mapped, full catalogue", "bare window with text", "ms",
                    1e3, "<= 1.2 x");
    }
    if (Wanted(rows, "memory")) {
        Turns turns;
        for (int i = 0; i < std::max(3, rounds / 4); ++i) {
            double floor = Value(OutputOf({bare, "--text", "--peak"}), "peak_kb");
            turns.Add(floor, Value(OutputOf({windowOnce, folders.fullPath, "memory"}), "peak_kb"));
        }
        turns.Print("peak memory, every group shown, 2 s idle", "bare window with text", "MB",
                    1.0 / 1024, "<= 1.2 x");
    }
    if (Wanted(rows, "document")) {
        Turns turns;
        for (int i = 0; i < rounds; ++i) {
            double floor = Value(OutputOf({loadOnce, folders.fullPath, "reads"}), "ns");
            turns.Add(floor, Value(OutputOf({loadOnce, folders.fullPath, "document"}), "ns"));
        }
        turns.Print("building the document, fresh process", "open, fstat, one read of each log",
                    "ms", 1e-6, "<= 1.5 x");
    }
    if (Wanted(rows, "click")) {
        Turns turns;
        for (int i = 0; i < rounds; ++i) {
            double floor = Value(OutputOf({windowOnce, folders.unplayedPath, "click"}), "ms");
            turns.Add(floor, Value(OutputOf({windowOnce, folders.fullPath, "click"}), "ms"));
        }
        turns.Print("first click, 999 plays, fresh process", "the same on a game of 0 plays", "ms",
                    1, "<= 1.3 x");
    }
    if (Wanted(rows, "switch")) {
        Turns first, again;
        for (int i = 0; i < std::max(3, rounds / 4); ++i) {
            std::string floor = OutputOf({windowOnce, folders.emptyPath, "switch"});
            std::string full = OutputOf({windowOnce, folders.fullPath, "switch"});
            auto floorFirst = Values(floor, "first"), fullFirst = Values(full, "first");
            auto floorAgain = Values(floor, "again"), fullAgain = Values(full, "again");
            for (std::size_t k = 0; k < std::min(floorFirst.size(), fullFirst.size()); ++k)
                first.Add(floorFirst[k], fullFirst[k]);
            for (std::size_t k = 0; k < std::min(floorAgain.size(), fullAgain.size()); ++k)
                again.Add(floorAgain[k], fullAgain[k]);
        }
        first.Print("group switch, full groups, first showing", "groups with no games", "ms", 1,
                    "<= 1.5 x");
        again.Print("group switch, full groups, shown before", "groups with no games", "ms", 1,
                    "<= 1.5 x");
    }
    return 0;
}
