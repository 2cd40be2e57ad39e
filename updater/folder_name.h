#pragma once
// A group's name becomes the name of its folder. A name read from the old file that could reach
// outside the program folder, or that the file system cannot spell, never becomes a path.

#include <optional>
#include <string>
#include <string_view>

namespace tovi::updater {

// The folder `cp932Name` names inside `folder` (the program folder as the file system names
// it, ending with '/'). nullopt when the folder is unknown, the name cannot be converted, is
// empty, "." or "..", or holds '/', '\\' or a control character.
std::optional<std::string> FolderInside(const std::string& folder, std::string_view cp932Name);

}  // namespace tovi::updater
