/*
 * Looks a tool's name up in the folders of PATH, in their order, and gives the first regular file
 * the user may execute.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "tool_runner.h"

namespace tovi::platform {

std::optional<std::string> FindOnPath(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    // An unset PATH gets the default; an empty one leaves no folder to search.
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        std::size_t colon = folders.find(':');
        std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/') continue;
        std::string candidate = std::string(folder) + "/" + std::string(name);
        struct stat st {};
        // Folders can pass the X_OK test too, hence the test for a regular file; stat follows
        // links, so a link to a tool counts.
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace tovi::platform
