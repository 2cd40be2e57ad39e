#pragma once
// What a group name typed into the group-name dialog must be: not empty, a folder name and a
// group file name the file system takes, and short enough for its "@" line.

#include <optional>
#include <string>

namespace tovi {

// Why the name as typed cannot be a group's (UTF-8), or null. `cp932` is nullopt when the text
// holds a character CP932 cannot hold. Whether another group bears it is the catalogue's to
// say.
const char* GroupNameRefusal(const std::optional<std::string>& cp932);

}  // namespace tovi
