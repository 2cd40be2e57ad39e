/*
 * Both cut at the last '/': "/a/b" gives "/a" and "/a/", while "/b" gives "/" from both, with no
 * second slash added.
 */
#include "paths.h"

namespace tovi::platform {

std::string FolderPart(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string ContainingFolder(const std::string& path) {
    std::string folder = FolderPart(path);
    if (folder.empty()) return "./";
    return folder.back() == '/' ? folder : folder + "/";
}

}  // namespace tovi::platform
