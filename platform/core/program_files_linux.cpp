// The file system's side of finding programs: folder listings, the execute test and a file's
// bytes read as they are needed.

#include <dirent.h>

#include "file_system.h"
#include "file_tests.h"

namespace tovi::platform {

std::optional<std::vector<std::string>> LinuxFileSystem::List(const std::string& folder) {
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    return names;
}

bool LinuxFileSystem::CanExecute(const std::string& path) { return IsExecutableFile(path); }

std::unique_ptr<ByteSource> LinuxFileSystem::OpenBytes(const std::string& path) {
    auto bytes = std::make_unique<FileBytes>(path);
    if (!bytes->IsOpen()) return nullptr;
    return bytes;
}

}  // namespace tovi::platform
