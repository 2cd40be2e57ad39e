#pragma once
// The game keeper of this build, for tests that start games: the test programs do not run from
// the program folder, where the launcher finds it.

#include <string>

namespace tovi::test {

inline std::string KeeperPath() { return TOVI_KEEPER_PATH; }

}  // namespace tovi::test
