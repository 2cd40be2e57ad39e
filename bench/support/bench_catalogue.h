#pragma once
// Program folders for the benchmarks: a full catalogue (8 groups of 15 games, each with a log of
// 999 plays, about 8 MB of logs) or the same catalogue with every game unplayed (empty logs).
// Every game has an icon file of its own (a Windows icon file) and runs the program given, in
// Auto mode.

#include <string>
#include <vector>

namespace tovi::bench {

enum class Plays { Full, None };

struct BenchCatalogue {
    std::string folder;              // the program folder, ending with '/'
    std::vector<std::string> files;  // "Tovi.ini" and every log, as paths
};

// Writes the catalogue into an existing, empty folder (its path in the file system's form).
BenchCatalogue WriteBenchCatalogue(const std::string& folder, Plays plays,
                                   const std::string& program);

// The log of a game with `plays` plays, as the launcher writes it.
std::string BenchLog(int plays);

}  // namespace tovi::bench
