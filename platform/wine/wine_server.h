#pragma once
// Whether Wine's server runs for a prefix. The server of a prefix holds a write lock on the
// first byte of "lock" in its folder "server-<device>-<inode>" (the prefix's device and inode in
// hexadecimal) as long as it runs; `wineserver -k` finds it the same way. Where that folder lies
// depends on the build: Wine itself keeps it in "/tmp/.wine-<uid>"; Debian's builds in
// "/run/user/<uid>/wine" where that folder exists, else in the folder of $TMPDIR (or /tmp) that
// the prefix's file "wineserver" names. Every place is looked at. The lock is only looked at,
// never taken: a server starting meanwhile must not fail.

#include <chrono>
#include <string>

#include "platform/core/sleeper.h"

namespace tovi::platform {

// Where the servers' folders are; tests give folders of their own.
struct WineServerFolders {
    std::string runUser = "/run/user";
    std::string temporary;       // empty: $TMPDIR, else /tmp
    std::string wines = "/tmp";  // Wine's own "/tmp/.wine-<uid>"
};

bool IsWineServerRunning(const std::string& prefix, const WineServerFolders& folders = {});

// Waits at most `limit` for the prefix's server to end, looking every tenth of a second; true
// when none runs.
bool WaitForWineServerEnd(const std::string& prefix, std::chrono::milliseconds limit,
                          Sleeper& sleeper, const WineServerFolders& folders = {});

}  // namespace tovi::platform
