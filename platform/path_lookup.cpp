/*
 * Finds a file below a root by a relative path whose case may differ from the names on disk.
 * NormalisePath first reduces the text to plain names, then FindPathIgnoringCase matches them one
 * folder at a time, each match being the folder for the next. LiesWithin is a separate test on
 * real paths, with links followed, which the name matching does not make.
 */
#include "path_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "fold_case.h"

namespace tovi::platform {
namespace {

std::string Join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The entry of `folder` that stands for `name`: the exact name when it is there, else the
// first name in byte order that equals it without regard to case.
std::optional<std::string> MatchInFolder(const std::string& folder, const std::string& name) {
    if (name.find('\0') != std::string::npos) return std::nullopt;  // no file has such a name
    struct stat st {};
    // lstat accepts a link whose target is gone; the stat at the end of FindPathIgnoringCase then
    // reports it as missing.
    if (::lstat(Join(folder, name).c_str(), &st) == 0) return name;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    const std::string wanted = FoldCase(name);
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        if (FoldCase(candidate) != wanted) continue;
        // readdir gives no fixed order, so the smallest name is kept to make the choice
        // repeatable: "README" wins over "Readme".
        if (!best || candidate < *best) best = candidate;
    }
    ::closedir(dir);
    return best;
}

// The path with every link followed; nullopt when some part of it is not there.
std::optional<std::string> RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

}  // namespace

// Works on the text alone. Either slash separates, and empty parts vanish, so a leading slash has
// no effect. "a\..\b" becomes just "b", while "a/../../b" returns false at the second "..", when
// no name is left to take back.
bool NormalisePath(std::string_view relative, std::vector<std::string>& names) {
    names.clear();
    std::size_t begin = 0;
    while (begin <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", begin);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view name = relative.substr(begin, end - begin);
        if (name == "..") {
            if (names.empty()) return false;
            names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.emplace_back(name);
        }
        begin = end + 1;
    }
    return true;
}

PathLookup FindPathIgnoringCase(const std::string& root, std::string_view relative) {
    std::vector<std::string> names;
    if (!NormalisePath(relative, names)) return {LookupStatus::LeavesRoot, {}};
    std::string path = root;
    // There is no going back: when two folders differ only in case, the one chosen is the only one
    // searched. Without names the root itself is the result.
    for (const auto& name : names) {
        auto match = MatchInFolder(path, name);
        if (!match) return {LookupStatus::Missing, {}};
        path = Join(path, *match);
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {LookupStatus::Missing, {}};
    return {LookupStatus::Found, path};
}

bool LiesWithin(const std::string& root, const std::string& path) {
    auto realRoot = RealPath(root);
    auto realPath = RealPath(path);
    if (!realRoot || !realPath) return false;
    if (*realPath == *realRoot) return true;
    // The slash at the end keeps "/games2" from counting as inside "/games"; a root of "/" has it
    // already.
    std::string folder = realRoot->back() == '/' ? *realRoot : *realRoot + "/";
    return realPath->compare(0, folder.size(), folder) == 0;
}

}  // namespace tovi::platform
