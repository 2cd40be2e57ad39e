#pragma once
// Whether Wine's server runs for a prefix. The server of a prefix holds a write lock on the
// first byte of "lock" in its folder "/tmp/.wine-<uid>/server-<device>-<inode>" (the prefix's
// device and inode in hexadecimal), as long as it runs; `wineserver -k` finds it the same way.
// The lock is only looked at, never taken: a server starting meanwhile must not fail.

#include <chrono>
#include <string>

#include "platform/core/sleeper.h"

namespace tovi::platform {

// `serverFolders`: where Wine keeps its servers' folders ("/tmp"; tests give their own).
bool IsWineServerRunning(const std::string& prefix, const std::string& serverFolders = "/tmp");

// Waits at most `limit` for the prefix's server to end, looking every tenth of a second; true
// when none runs.
bool WaitForWineServerEnd(const std::string& prefix, std::chrono::milliseconds limit,
                          Sleeper& sleeper, const std::string& serverFolders = "/tmp");

}  // namespace tovi::platform
