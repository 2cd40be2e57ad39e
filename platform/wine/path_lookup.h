#pragma once
// Finding a path written for Windows below a folder of ours: each folder and the file matched
// without regard to letter case, as Windows would. Used for the files of a Wine drive and for a
// disc's "Autorun.inf" and the installer it names.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/file_system.h"

namespace tovi::platform {

enum class LookupStatus {
    Found,
    Missing,     // a folder or the file is not there
    LeavesRoot,  // a ".." would climb above the root: refused before anything is looked at
};

struct PathLookup {
    LookupStatus status = LookupStatus::Missing;
    std::string path;  // for Found: the root joined with the names as they are on disk
};

// The names of `relative` after its separators ('\' or '/'), "." and ".." are taken, the way
// Windows reads a path before it touches the disk; false when a ".." would leave the root.
bool NormalisePath(std::string_view relative, std::vector<std::string>& names);

// `relative` (UTF-8, either separator) found below `root` (the file system's form). Where
// several names in a folder differ only in case, the exact name wins, else the first in byte
// order. An empty relative text finds the root itself. Nothing above the root is looked at.
PathLookup FindPathIgnoringCase(FileSystem& files, const std::string& root,
                                std::string_view relative);
// The same on the real file system.
PathLookup FindPathIgnoringCase(const std::string& root, std::string_view relative);

// True when `path`, every link in it followed, is `root` or lies below it (its links followed
// too). A name found below a root may still be a link that points elsewhere.
bool LiesWithin(const std::string& root, const std::string& path);

}  // namespace tovi::platform
