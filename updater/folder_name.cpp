#include "folder_name.h"

#include "platform/cp932.h"

namespace tovi::updater {
namespace {

// Checked on the converted name: in UTF-8 every byte below 0x80 is the character it looks like,
// so the trail byte of a double-byte CP932 character can no longer pass for a '\\'.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == '/' || b == '\\') return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> FolderInside(const std::string& folder, std::string_view cp932Name) {
    if (folder.empty()) return std::nullopt;
    auto name = platform::Cp932ToUtf8(cp932Name);
    if (!name || !IsPlainName(*name)) return std::nullopt;
    return folder + *name;
}

}  // namespace tovi::updater
