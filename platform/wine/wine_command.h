#pragma once
// A game's program text as a command that starts its Windows program through Wine, or why it
// cannot: what the start needs of a Windows program, put together from the prefix, the path
// translation, the installed Wine and the start plan.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/core/environment.h"
#include "wine_program.h"

namespace tovi::platform {

struct WineCommand {
    enum class Status {
        NotWindows,   // the text names no Windows program: the native start takes it
        Ready,        // `command` starts it
        NoWine,       // Wine is not installed
        NoWine32,     // a 32-bit (or 16-bit) program, and no 32-bit Wine
        NoWine64,     // a 64-bit program, and no 64-bit Wine
        NoDriveLink,  // a Windows path whose drive letter has no link in the prefix
        LeavesDrive,  // a Windows path whose ".." climbs above its drive
        Missing,      // a Windows path whose file is not there
    };
    Status status = Status::NotWindows;
    // `wine` with the program's Linux path and its arguments, in the program's folder.
    CommandLine command;
    std::string file;  // the program's Linux path, when it was found
    // What Wine is given on top of the launcher's environment (name, value).
    std::vector<std::pair<std::string, std::string>> environment;
    char driveLetter = 0;  // the letter of a Windows path (upper case), for NoDriveLink
    // The Wine prefix the program is looked up in and started with, the game's own
    // WINEPREFIX first; nullopt when there is none.
    std::optional<std::string> prefix;
};

// `cp932Text`: the program text as the catalogue holds it, without the game's own settings;
// `programFolder`: absolute, for a program written without a folder or relative to one;
// `environment`: the launcher's, whose PATH `wine` is found on; `own`: the game's own settings
// (game_settings.h), which choose the prefix and the start's Wine variables.
WineCommand WineCommandFor(FileSystem& files, const std::string& cp932Text,
                           const std::string& programFolder, const Environment& environment,
                           const EnvironmentSettings& own = {});

// The command for a Windows program already found (an installer on a disc), in its own
// folder; NotWindows is never the answer.
WineCommand WineCommandFor(const WineProgram& program, const Environment& environment,
                           const EnvironmentSettings& own = {});

}  // namespace tovi::platform
