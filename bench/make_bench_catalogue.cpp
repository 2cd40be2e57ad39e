// make_bench_catalogue FOLDER full|unplayed PROGRAM: writes a benchmark catalogue into FOLDER,
// an existing empty folder, every game running PROGRAM.

#include <cstdio>
#include <cstring>

#include "bench/support/bench_catalogue.h"

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[2], "full") != 0 && std::strcmp(argv[2], "unplayed") != 0)) {
        std::fprintf(stderr, "usage: %s FOLDER full|unplayed PROGRAM\n", argv[0]);
        return 2;
    }
    auto plays =
        std::strcmp(argv[2], "full") == 0 ? tovi::bench::Plays::Full : tovi::bench::Plays::None;
    auto made = tovi::bench::WriteBenchCatalogue(argv[1], plays, argv[3]);
    std::printf("%zu files in %s\n", made.files.size(), made.folder.c_str());
    return 0;
}
