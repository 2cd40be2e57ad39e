#pragma once
// Names compared the way Windows compares file names: without regard to letter case, for every
// script that has case (Latin, full-width Latin, Greek, Cyrillic and the others).

#include <string>
#include <string_view>

namespace tovi::platform {

// The UTF-8 name with every letter in upper case. Bytes that are not valid UTF-8 are kept as
// they are, so two names that differ in such bytes never compare equal.
std::string FoldCase(std::string_view utf8);

}  // namespace tovi::platform
