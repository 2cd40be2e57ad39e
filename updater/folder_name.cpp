#include "folder_name.h"

#include "platform/core/safe_name.h"

namespace tovi::updater {

std::optional<std::string> FolderInside(const std::string& folder, std::string_view cp932Name) {
    // An empty name would name the program folder itself.
    if (cp932Name.empty()) return std::nullopt;
    return platform::JoinSafe(folder, cp932Name);
}

}  // namespace tovi::updater
