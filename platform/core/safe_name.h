#pragma once
// Group names and titles become folder and file names. A name that could reach outside its
// folder is kept in the catalogue but never becomes part of a path.

#include <optional>
#include <string>
#include <string_view>

namespace tovi::platform {

// False for "." and "..", and for a name holding '/', '\\' or a control character. The name is
// CP932: a trail byte of a double-byte character that happens to equal '\\' is not a separator.
bool IsSafeName(std::string_view cp932Name);

// "folder/name" followed by `suffix`, in the file system's form: the folder stays as it is and
// the CP932 name is converted. nullopt when the folder is empty or the name is unsafe or cannot
// be converted.
std::optional<std::string> JoinSafe(const std::string& folder, std::string_view cp932Name,
                                    std::string_view suffix = {});

}  // namespace tovi::platform
