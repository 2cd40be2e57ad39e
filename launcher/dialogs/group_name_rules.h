#pragma once
// What a group name typed into the group-name dialog must be: not empty, a folder name and a
// group file name the file system takes, and short enough for its "@" line.

#include <string>

#include "typed_entries.h"

namespace tovi {

// Why the name as typed cannot be a group's (UTF-8), or empty. Whether another group bears it is
// the catalogue's to say.
std::string GroupNameRefusal(const TypedText& name);

}  // namespace tovi
