#pragma once
// The whole catalogue of an older settings file, as the updater carries it from the old layout
// to the new one. Texts are CP932 bytes, exactly as read.

#include <array>
#include <cstddef>
#include <string>

namespace tovi::updater {

inline constexpr int kGroupCount = 8;
inline constexpr int kSlotsPerGroup = 15;
// A reader takes at most this many bytes of a line; the rest comes back as the next line.
inline constexpr std::size_t kMaxLine = 255;

struct Slot {
    std::string title;  // empty for an empty slot
    std::string exePath;
    std::string iconPath;
    char drive = 'R';  // 'D'..'Q' a CD-ROM drive, 'R' none, 0 for an empty drive line
};

struct Catalogue {
    std::array<std::string, kGroupCount> groupNames;
    std::array<std::array<Slot, kSlotsPerGroup>, kGroupCount> gameSlots;
};

}  // namespace tovi::updater
