#pragma once
// Quick questions about a path in the file system's form; symbolic links are followed.

#include <string>

namespace tovi::platform {

bool IsRegularFile(const std::string& path);
// A regular file this process may execute.
bool IsExecutableFile(const std::string& path);

}  // namespace tovi::platform
