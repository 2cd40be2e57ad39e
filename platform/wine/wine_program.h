#pragma once
// Telling a Windows program in a game's program text, and where it is on this machine.
//
// The program part is a Windows program when it is a Windows path ("C:\Games\star\star.exe",
// quoted or not; unquoted with blanks it is the shortest prefix ending at a blank that names an
// existing file once translated, as Windows resolves such a command line), or when it names an
// existing file whose content is a Windows program, whatever its execute bit says (games on a
// Windows partition have every bit set). The arguments stay as they stand.

#include <optional>
#include <string>
#include <vector>

#include "pe_image.h"
#include "platform/core/file_system.h"

namespace tovi::platform {

enum class WineProgramStatus {
    Found,
    NotWindows,   // a native program or no program at all: the text is the native start's
    NoDriveLink,  // a Windows path whose drive letter has no link in the prefix
    LeavesDrive,  // a Windows path whose ".." would climb above its drive's root
    Missing,      // a Windows path whose file is not there
};

struct WineProgram {
    std::string path;  // the Linux path of the program file, absolute
    std::vector<std::string> arguments;
    Machine machine = Machine::Other;  // Other also when the file has no readable header
};

struct WineResolution {
    WineProgramStatus status = WineProgramStatus::NotWindows;
    WineProgram program;  // for Found
};

// True for a regular file that begins with "MZ" and has a Windows program's header.
bool IsWindowsProgramFile(FileSystem& files, const std::string& path);
bool IsWindowsProgramFile(const std::string& path);  // on the real file system

// `cp932Text`: the program text as the catalogue holds it; it is converted once, so a
// backslash that is the second byte of a character ("ソ") is never taken for a separator. Text
// that is not valid CP932 is NotWindows. `prefix`: the Wine prefix (WinePrefix), nullopt when
// there is none. `programFolder`: absolute, for a program part written without a folder or
// relative to one; a name without a folder matches a Windows program there whatever its case.
// The path and the arguments found are in UTF-8.
WineResolution ResolveWindowsProgram(FileSystem& files, const std::string& cp932Text,
                                     const std::optional<std::string>& prefix,
                                     const std::string& programFolder);
// The same on the real file system.
WineResolution ResolveWindowsProgram(const std::string& cp932Text,
                                     const std::optional<std::string>& prefix,
                                     const std::string& programFolder);

}  // namespace tovi::platform
