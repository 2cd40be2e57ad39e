#pragma once
// Quick questions about a path in the file system's form; symbolic links are followed.

#include <string>

namespace tovi::platform {

bool IsRegularFile(const std::string& path);
// A regular file this process may execute.
bool IsExecutableFile(const std::string& path);
// A real folder (not a link to one), this user's own, that no one else may enter, list or
// change: what a folder in the runtime folder must be before anything is put in it.
bool IsPrivateFolder(const std::string& path);

}  // namespace tovi::platform
