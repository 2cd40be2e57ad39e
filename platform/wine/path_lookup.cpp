#include "path_lookup.h"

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

// The entry of `folder` that stands for `name`: the exact name when it is there (even as a
// link that leads nowhere), else the first name in byte order that equals it without regard to
// case.
std::optional<std::string> MatchInFolder(FileSystem& files, const std::string& folder,
                                         const std::string& name) {
    if (name.find('\0') != std::string::npos) return std::nullopt;  // no file has such a name
    if (files.Kind(Join(folder, name)) != FileKind::Missing) return name;
    auto entries = files.List(folder);
    if (!entries) return std::nullopt;
    const std::string wanted = FoldCase(name);
    std::optional<std::string> best;
    for (const auto& candidate : *entries) {
        if (candidate == name) return name;
        if (FoldCase(candidate) != wanted) continue;
        if (!best || candidate < *best) best = candidate;
    }
    return best;
}

// The path with every link followed; nullopt when some part of it is not there.
std::optional<std::string> RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

}  // namespace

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

PathLookup FindPathIgnoringCase(FileSystem& files, const std::string& root,
                                std::string_view relative) {
    std::vector<std::string> names;
    if (!NormalisePath(relative, names)) return {LookupStatus::LeavesRoot, {}};
    std::string path = root;
    for (const auto& name : names) {
        auto match = MatchInFolder(files, path, name);
        if (!match) return {LookupStatus::Missing, {}};
        path = Join(path, *match);
    }
    if (files.Kind(path) == FileKind::Missing) return {LookupStatus::Missing, {}};
    return {LookupStatus::Found, path};
}

PathLookup FindPathIgnoringCase(const std::string& root, std::string_view relative) {
    LinuxFileSystem files;
    return FindPathIgnoringCase(files, root, relative);
}

bool LiesWithin(const std::string& root, const std::string& path) {
    auto realRoot = RealPath(root);
    auto realPath = RealPath(path);
    if (!realRoot || !realPath) return false;
    if (*realPath == *realRoot) return true;
    std::string folder = realRoot->back() == '/' ? *realRoot : *realRoot + "/";
    return realPath->compare(0, folder.size(), folder) == 0;
}

}  // namespace tovi::platform
