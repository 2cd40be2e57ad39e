#pragma once
// Wine's own processes, which are no part of a play: the prefix's server, which a Windows game
// starts and which daemonizes into the keeper's tree, and the processes Wine runs for itself
// there: the services (services.exe and the service processes it starts), the desktop window's
// process and the prefix's boot. They live on for seconds after the game's last program (the
// desktop one second, the services as long as the server lingers), so a play that counted them
// would end late or, with a lingering server, much later.
//
// Each is told by Wine's executable together with the command line Wine gives it. A Windows
// process runs Wine's loader ("wine", "wine64" or their preloaders), and Wine rewrites its
// argument list so that /proc shows the Windows command line it was created with (the loader's
// own path removed, the rest padded with NULs): "C:\windows\system32\services.exe". The server
// runs Wine's server program ("wineserver", "wineserver32", "wineserver64"), with no Windows
// command line at all.

#include <string_view>

namespace tovi::platform::keeper {

// `executable`: the target of /proc/<pid>/exe (a " (deleted)" the kernel adds is allowed);
// `commandLine`: the bytes of /proc/<pid>/cmdline, arguments ended by NULs.
bool IsWinesOwnProcess(std::string_view executable, std::string_view commandLine);

}  // namespace tovi::platform::keeper
