/*
 * Checks a CP932 name byte by byte before JoinSafe converts it and puts it into a path; the folder
 * and suffix are appended unchecked.
 */
#include "safe_name.h"

#include "cp932.h"

namespace tovi::platform {

bool IsSafeName(std::string_view name) {
    if (name == "." || name == "..") return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto b = static_cast<unsigned char>(name[i]);
        if (IsCp932LeadByte(b)) {
            if (i + 1 >= name.size()) return false;  // a character cut in half
            ++i;
            // The trail byte is skipped untested: in 0x95 0x5C the 0x5C belongs to the character
            // and is no backslash.
            continue;
        }
        if (b < 0x20 || b == 0x7F || b == '/' || b == '\\') return false;
    }
    return true;
}

std::optional<std::string> JoinSafe(const std::string& folder, std::string_view cp932Name,
                                    std::string_view suffix) {
    if (folder.empty() || !IsSafeName(cp932Name)) return std::nullopt;
    auto name = Cp932ToUtf8(cp932Name);
    if (!name) return std::nullopt;
    std::string path = folder;
    path += '/';
    path += *name;
    path += suffix;
    return path;
}

}  // namespace tovi::platform
