#pragma once
// Windows paths turned into Linux paths through a Wine prefix's drive links, without starting
// Wine (which takes seconds): "C:\Games\star\star.exe" is looked up below the folder the
// prefix's "dosdevices/c:" link leads to, without regard to letter case.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/environment.h"
#include "platform/core/file_system.h"

namespace tovi::platform {

// The prefix Wine uses: $WINEPREFIX, else ~/.wine. nullopt when neither gives an absolute
// folder (Wine itself refuses a relative prefix).
std::optional<std::string> WinePrefix(const Environment& environment);

// A path written for Windows: a drive letter, a colon, a backslash, then the rest.
struct WindowsPath {
    char drive = 'c';  // lower case, as the prefix names its links
    std::string_view rest;
};
std::optional<WindowsPath> ParseWindowsPath(std::string_view text);

enum class TranslateStatus {
    Found,
    NotWindowsPath,
    NoDriveLink,  // the prefix has no link for the drive letter (or there is no prefix)
    LeavesDrive,  // a ".." would climb above the drive's root
    Missing,      // a folder or the file is not there
};

struct Translation {
    TranslateStatus status = TranslateStatus::Missing;
    std::string path;  // for Found: the Linux path, through the prefix's drive link
};

// The first drive letter from D to Q that the prefix has no drive for (neither "x:" nor "x::"
// in its "dosdevices", not even a link that leads nowhere); D when it has them all or there is
// no prefix.
char FirstUnusedDriveLetter(FileSystem& files, const std::optional<std::string>& prefix);

// The Linux path of the file or folder `windowsPath` (UTF-8) names in the prefix.
Translation ToLinuxPath(FileSystem& files, const std::optional<std::string>& prefix,
                        std::string_view windowsPath);
// The same on the real file system.
Translation ToLinuxPath(const std::optional<std::string>& prefix, std::string_view windowsPath);

}  // namespace tovi::platform
