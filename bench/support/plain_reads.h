#pragma once
// The floor of building the document: each log opened, its size taken with fstat and read in
// one read into a buffer of that size, which is never zero-filled first.

#include <string>
#include <vector>

namespace tovi::bench {

// The bytes read in all; the files that could not be read count for none.
std::size_t ReadPlainly(const std::vector<std::string>& paths);

// Every log of a program folder's group folders (paths ending in ".Log" one folder down).
std::vector<std::string> LogsOf(const std::string& programFolder);

}  // namespace tovi::bench
