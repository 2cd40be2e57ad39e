#pragma once
// Paths in the file system held in memory. A key names an entry below the file system's folder:
// its names below the folder joined by single '/', "" for the folder itself.

#include <optional>
#include <string>

namespace tovi::platform::memory_paths {

// The absolute folder with its names joined by single '/'; "/" for anything else.
std::string Folder(const std::string& folder);
// The key of `path` below `folder` (as Folder gives it), "." and ".." taken as the system takes
// them (there are no links here); nullopt for a path outside it, a relative one or one holding
// a NUL, which the system would cut.
std::optional<std::string> KeyBelow(const std::string& folder, const std::string& path);
// The key of the folder that holds `key`.
std::string Parent(const std::string& key);
// True when `key` is `folderKey` or lies below it.
bool IsWithin(const std::string& key, const std::string& folderKey);

}  // namespace tovi::platform::memory_paths
