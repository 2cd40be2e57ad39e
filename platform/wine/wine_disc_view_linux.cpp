/*
 * Builds and takes down a folder of symbolic links standing for a disc's top level, with two small
 * text files beside them. MakeDiscView creates the folder, links the names, then writes the files;
 * a failure after the folder exists goes through RemoveDiscView. No list of what was made is kept,
 * so removal judges each entry by its kind and name.
 */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/fd_io.h"
#include "platform/core/unique_fd.h"
#include "wine_disc_view.h"

namespace tovi::platform {
namespace {
constexpr const char* kLabelFile = ".windows-label";
constexpr const char* kSerialFile = ".windows-serial";

struct CloseDir {
    void operator()(DIR* d) const { ::closedir(d); }
};

std::optional<std::vector<std::string>> Names(const std::string& folder) {
    std::unique_ptr<DIR, CloseDir> dir(::opendir(folder.c_str()));
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir.get())) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

bool WriteNew(const std::string& path, std::string_view bytes) {
    // O_EXCL makes a name already taken a failure, so nothing existing is overwritten.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    return fd.IsOpen() && WriteAll(fd.Get(), bytes);
}
}  // namespace

bool MakeDiscView(const std::string& view, const std::string& discRoot, const std::string& label,
                  std::uint32_t serial) {
    auto names = Names(discRoot);
    // The disc is read first, so an unreadable one leaves no folder behind. A view that already
    // exists fails here and is not touched.
    if (!names || ::mkdir(view.c_str(), 0700) != 0) return false;
    for (const auto& name : *names) {
        // A link under either name would make WriteNew fail below.
        if (name == kLabelFile || name == kSerialFile) continue;  // the view's own say
        if (::symlink((discRoot + "/" + name).c_str(), (view + "/" + name).c_str()) != 0) {
            RemoveDiscView(view);
            return false;
        }
    }
    char hex[16];
    // Eight lower-case digits, zero-padded, without "0x": serial 0x1A2B is written as "00001a2b".
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(serial));
    if (!WriteNew(view + "/" + kLabelFile, label) || !WriteNew(view + "/" + kSerialFile, hex)) {
        RemoveDiscView(view);
        return false;
    }
    return true;
}

bool RemoveDiscView(const std::string& view) {
    auto names = Names(view);
    // A view already gone counts as removed; errno is still opendir's, as Names calls nothing
    // after a failed open.
    if (!names) return errno == ENOENT;
    for (const auto& name : *names) {
        std::string path = view + "/" + name;
        struct stat st {};
        // lstat looks at the link itself, and unlink removes only the link, never the disc's file.
        if (::lstat(path.c_str(), &st) != 0) continue;
        bool ours = S_ISLNK(st.st_mode) ||
                    (S_ISREG(st.st_mode) && (name == kLabelFile || name == kSerialFile));
        if (ours) ::unlink(path.c_str());
    }
    return ::rmdir(view.c_str()) == 0;
}

}  // namespace tovi::platform
