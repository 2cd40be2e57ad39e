/*
 * Works on the text of paths alone, without looking anything up. Names splits an absolute path
 * into its names, and Folder and KeyBelow build their results from such lists, so differently
 * written forms of one path give the same key. Parent and IsWithin take finished keys and do no
 * clean-up of their own.
 */
#include "memory_paths.h"

#include <vector>

namespace tovi::platform::memory_paths {
namespace {

std::optional<std::vector<std::string>> Names(const std::string& path) {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        return std::nullopt;
    std::vector<std::string> names;
    std::size_t begin = 1;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(begin, end - begin);
        if (name == "..") {
            // ".." at the root stays at the root, so "/../a" gives just "a".
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        begin = end + 1;
    }
    return names;
}

}  // namespace

std::string Folder(const std::string& folder) {
    std::string out;
    for (const auto& name : Names(folder).value_or(std::vector<std::string>{})) out += '/' + name;
    return out.empty() ? "/" : out;
}

std::optional<std::string> KeyBelow(const std::string& folder, const std::string& path) {
    auto names = Names(path);
    auto base = Names(folder);
    if (!names || !base || names->size() < base->size()) return std::nullopt;
    std::string key;
    // Whole names are compared, so with folder "/p" the path "/p/a/b" gives "a/b", but "/px/a" is
    // outside.
    for (std::size_t i = 0; i < names->size(); ++i) {
        const std::string& name = (*names)[i];
        if (i < base->size()) {
            if (name != (*base)[i]) return std::nullopt;
            continue;
        }
        if (!key.empty()) key += '/';
        key += name;
    }
    return key;
}

std::string Parent(const std::string& key) {
    auto slash = key.rfind('/');
    return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

bool IsWithin(const std::string& key, const std::string& folderKey) {
    // The '/' after the prefix keeps "ab" from counting as within "a".
    return folderKey.empty() || key == folderKey ||
           (key.size() > folderKey.size() && key.compare(0, folderKey.size(), folderKey) == 0 &&
            key[folderKey.size()] == '/');
}

}  // namespace tovi::platform::memory_paths
