#pragma once
// The drive letters on Linux: 'D' to 'Q' stand for the optical drives in device order, D for
// sr0, E for sr1 and so on. A letter counts in either case, as drive letters do.

#include <optional>
#include <string>
#include <string_view>

namespace tovi::platform {

// The device of `letter` inside `deviceFolder` ("/dev/sr0" for 'D'); nullopt for a letter that
// stands for no optical drive, 'C' among them.
std::optional<std::string> OpticalDevicePath(const std::string& deviceFolder, char letter);

// The letter of a drive written the way Windows writes one: "D:", "D:\" or "D:/", in either
// case; the letter in upper case. nullopt for any other text.
std::optional<char> ParseDriveText(std::string_view text);

}  // namespace tovi::platform
