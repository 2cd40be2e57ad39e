#pragma once
// Which Wine the launcher would start, and whether it can run 32-bit and 64-bit programs.
//
// On Debian the `wine` command on PATH leads (through the alternatives system) to the script
// /usr/bin/wine-stable of package "wine", which runs the loader /usr/lib/wine/wine of package
// "wine32" (i386) for 32-bit programs or /usr/lib/wine/wine64 of package "wine64" for 64-bit
// ones. Without the 32-bit loader that script runs every program with the 64-bit one, which
// cannot run a 32-bit program. For any other layout of Wine nothing is assumed to be missing:
// Wine itself then tells.

#include <string>

#include "platform/core/environment.h"

namespace tovi::platform {

struct WineInstallation {
    std::string wine;    // the `wine` command found on PATH; empty when there is none
    bool runs32 = true;  // false only when the layout is known and its 32-bit loader is missing
    bool runs64 = true;  // the same for the 64-bit loader
};

// `wine` in the absolute folders of PATH (the system's default search path when PATH is not
// set); an empty or relative entry, which names the launcher's changing current folder, is
// never searched.
WineInstallation FindWine(const Environment& environment);

}  // namespace tovi::platform
