#include "drive_letters.h"

#include <cctype>

namespace tovi::platform {

std::optional<std::string> OpticalDevicePath(const std::string& deviceFolder, char letter) {
    int upper = std::toupper(static_cast<unsigned char>(letter));
    if (upper < 'D' || upper > 'Q') return std::nullopt;
    return deviceFolder + "/sr" + std::to_string(upper - 'D');
}

}  // namespace tovi::platform
