#pragma once
// What starting a Windows program through Wine takes: the command, the folder and the variables
// the spawn sets on top of the launcher's environment.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/environment.h"
#include "wine_install.h"
#include "wine_program.h"

namespace tovi::platform {

struct WineStart {
    // `wine`, the program's Linux path, its arguments. argv[0] is the file to start: the wine
    // loader only execs, so the process started stays the game's for its whole life.
    std::vector<std::string> argv;
    std::string folder;  // the game's own folder (Wine does not set it)
    std::vector<std::pair<std::string, std::string>> environment;  // set or replaced
};

enum class WineStartStatus {
    Ready,
    NoWine,    // no `wine` on PATH
    NoWine32,  // a 32-bit (or 16-bit) program and no 32-bit Wine
    NoWine64,  // a 64-bit program and no 64-bit Wine
};

struct WineStartPlan {
    WineStartStatus status = WineStartStatus::NoWine;
    WineStart start;  // for Ready
};

// `environment`: the launcher's; `prefix`: the one the program's path was translated with
// (WinePrefix), given to Wine so both agree; `own`: the game's own settings. The user's (or the
// game's) WINEDEBUG is kept; Wine's desktop-menu builder is turned off, so a game never adds
// entries to the user's menus, unless the game's own WINEDLLOVERRIDES names it.
WineStartPlan PlanWineStart(const WineInstallation& wine, const WineProgram& program,
                            const Environment& environment,
                            const std::optional<std::string>& prefix,
                            const EnvironmentSettings& own = {});

}  // namespace tovi::platform
