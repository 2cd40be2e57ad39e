#pragma once
// Program folders for the benchmarks: a full catalogue (8 groups of 15 games, each with a log of
// 999 plays, about 8 MB of logs), the same catalogue with every game unplayed (empty logs), or
// the 8 groups with no game at all. Every game has an icon file of its own (a Windows icon file)
// and runs the program given, in Auto mode.

#include <string>
#include <vector>

namespace tovi::bench {

enum class Fill { Full, Unplayed, NoGames };

struct BenchCatalogue {
    std::string folder;             // the program folder, ending with '/'
    std::string ini;                // "Tovi.ini"
    std::vector<std::string> logs;  // every log
};

// Writes the catalogue into an existing, empty folder (its path in the file system's form).
BenchCatalogue WriteBenchCatalogue(const std::string& folder, Fill fill,
                                   const std::string& program);

// The log of a game with `plays` plays, as the launcher writes it.
std::string BenchLog(int plays);

}  // namespace tovi::bench
