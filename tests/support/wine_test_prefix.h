#pragma once
// The one Wine prefix the suite's tests of real Windows programs share, made at the first run
// (Wine takes its seconds to make one). Its tests hold the CTest lock "wine-test-prefix", so no
// two of them change it or run its server at once.

#include <string>

namespace tovi::test {

// Makes the prefix at `prefix` unless it is there; empty when it is, else why it cannot be made
// (a reason to skip). WINEPREFIX must name it already.
std::string MakeWineTestPrefix(const std::string& prefix);

// Readies the shared prefix for a real Windows `program` (the suite's MinGW build of it; empty
// when none could be built): WINEPREFIX names `prefix`, Wine is quiet and the prefix is made.
// Empty when a test can run, else why it cannot here (a reason to skip).
std::string ReadyForRealWine(const std::string& program, const std::string& prefix);

}  // namespace tovi::test
