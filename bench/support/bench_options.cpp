/*
 * Strips the shared options from a benchmark's command line, applies the pinning and prints the
 * heading line. TakeBenchOptions changes argc and argv in place, so a program must call it before
 * it counts or reads its own arguments. A malformed option ends the process with status 2, a
 * refused pinning with status 1.
 */
#include "bench/support/bench_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace tovi::bench {
namespace {

[[noreturn]] void Refuse(const char* program, const char* option) {
    std::fprintf(stderr, "%s: bad option %s (--cores=LIST, --rounds=N)\n", program, option);
    std::exit(2);
}

// A list like "2,3" or "4-7,9"; nullopt when it is none.
std::optional<cpu_set_t> Cores(const char* text) {
    // For "4-7,9", strtol reads 4, the dash brings 7 and sets 4 to 7, the comma is skipped and 9
    // is added. An empty list sets nothing and is refused by the count at the end.
    cpu_set_t set;
    CPU_ZERO(&set);
    const char* p = text;
    while (*p) {
        char* end = nullptr;
        long first = std::strtol(p, &end, 10);
        if (end == p || first < 0 || first >= CPU_SETSIZE) return std::nullopt;
        long last = first;
        p = end;
        if (*p == '-') {
            last = std::strtol(p + 1, &end, 10);
            if (end == p + 1 || last < first || last >= CPU_SETSIZE) return std::nullopt;
            p = end;
        }
        for (long c = first; c <= last; ++c) CPU_SET(static_cast<int>(c), &set);
        if (*p == ',')
            ++p;
        else if (*p)
            return std::nullopt;
    }
    if (CPU_COUNT(&set) == 0) return std::nullopt;
    return set;
}

}  // namespace

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

BenchOptions TakeBenchOptions(int& argc, char** argv, int defaultRounds) {
    BenchOptions options;
    options.rounds = defaultRounds;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strncmp(a, "--cores=", 8) == 0) {
            options.cores = Cores(a + 8);
            if (!options.cores) Refuse(argv[0], a);
            options.coresText = a + 8;
        } else if (std::strncmp(a, "--rounds=", 9) == 0) {
            // Text without a leading number becomes 0 here and is refused by the next check.
            options.rounds = std::atoi(a + 9);
            if (options.rounds < 1) Refuse(argv[0], a);
        } else {
            // kept never exceeds i, so moving an argument down cannot overwrite one still to be
            // read.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    // Child processes inherit the mask, so pinning has to come before the benchmark starts any.
    if (options.cores && sched_setaffinity(0, sizeof *options.cores, &*options.cores) != 0) {
        std::perror("sched_setaffinity");
        std::exit(1);
    }
    const char* name = std::strrchr(argv[0], '/');
    std::printf(
        "== %s: load average %s, %s, %d rounds\n", name ? name + 1 : argv[0], LoadAverage().c_str(),
        options.cores ? ("on cores " + options.coresText).c_str() : "not pinned", options.rounds);
    std::fflush(stdout);
    return options;
}

}  // namespace tovi::bench
