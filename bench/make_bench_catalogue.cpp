// make_bench_catalogue FOLDER full|unplayed|empty PROGRAM: writes a benchmark catalogue into
// FOLDER, an existing empty folder, every game running PROGRAM.

#include <cstdio>
#include <cstring>
#include <optional>

#include "bench/support/bench_catalogue.h"

int main(int argc, char** argv) {
    using tovi::bench::Fill;
    std::optional<Fill> fill;
    if (argc == 4) {
        if (std::strcmp(argv[2], "full") == 0) fill = Fill::Full;
        if (std::strcmp(argv[2], "unplayed") == 0) fill = Fill::Unplayed;
        if (std::strcmp(argv[2], "empty") == 0) fill = Fill::NoGames;
    }
    if (!fill) {
        std::fprintf(stderr, "usage: %s FOLDER full|unplayed|empty PROGRAM\n", argv[0]);
        return 2;
    }
    auto made = tovi::bench::WriteBenchCatalogue(argv[1], *fill, argv[3]);
    std::printf("%zu logs in %s\n", made.logs.size(), made.folder.c_str());
    return 0;
}
