#pragma once
// Parts of a path in the file system's form.

#include <string>

namespace tovi::platform {

// The text before the last '/': "/" for a file at the root, empty when there is no folder part.
std::string FolderPart(const std::string& path);
// The folder that holds the file, ending with '/': "./" for a bare name.
std::string ContainingFolder(const std::string& path);

}  // namespace tovi::platform
