/*
 * Maps letters to device paths by their distance from 'D', and accepts drive text only by its
 * exact shape.
 */
#include "drive_letters.h"

#include "platform/core/ascii.h"

namespace tovi::platform {

std::optional<std::string> OpticalDevicePath(const std::string& deviceFolder, char letter) {
    char upper = AsciiUpper(letter);
    if (upper < 'D' || upper > 'Q') return std::nullopt;
    // With "/dev" as the folder, 'f' becomes 'F', two past 'D', and gives "/dev/sr2".
    return deviceFolder + "/sr" + std::to_string(upper - 'D');
}

std::optional<char> ParseDriveText(std::string_view text) {
    if (text.size() < 2 || text.size() > 3 || !IsAsciiLetter(text[0]) || text[1] != ':')
        return std::nullopt;
    if (text.size() == 3 && text[2] != '\\' && text[2] != '/') return std::nullopt;
    return AsciiUpper(text[0]);
}

}  // namespace tovi::platform
