#pragma once
// How an installer found on a disc is started, told from its first bytes: a program starts as
// a process of its own in the disc's root, whatever its arguments; any other file is handed to
// the desktop. The execute permission alone says little on a disc: one without Unix
// permissions marks every file executable, and one mounted without execute permission none.

#include <string>

#include "disc_installer.h"
#include "platform/core/command_line.h"
#include "platform/core/file_system.h"

namespace tovi {

struct InstallerStart {
    enum class Way {
        Wine,          // a Windows program, started through Wine
        Process,       // `command` starts it
        NotPermitted,  // a native program the disc does not let run
        Desktop,       // any other file, opened by the desktop (which passes no arguments)
    };
    Way way = Way::Desktop;
    platform::CommandLine command;  // for Process: the program, or the interpreter of a script
};

// `root`: where the disc is mounted, the installer's working folder.
InstallerStart PlanInstallerStart(platform::FileSystem& files, const DiscInstaller& installer,
                                  const std::string& root);

}  // namespace tovi
