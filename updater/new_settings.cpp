/*
 * Turns a catalogue into the launcher's text layout, where a line's meaning comes from its
 * position. Each group is a header and 15 blocks of eleven lines, 1 + 15 * 11 = 166, whether its
 * slots are filled or empty.
 */
#include "new_settings.h"

#include <cstdio>
#include <string_view>

namespace tovi::updater {

std::string FormatNewSettings(const Catalogue& catalogue) {
    std::string out;
    out.reserve(32 * 1024);
    auto line = [&out](std::string_view text) {
        out += text;
        out += "\r\n";
    };
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        out += '@';
        line(catalogue.groupNames[g]);
        for (std::size_t s = 0; s < kSlotsPerGroup; ++s) {
            const Slot& slot = catalogue.gameSlots[g][s];
            char separator[40];
            // HasCurrentLayout compares the first separator whole, so this text and that one must
            // stay the same.
            std::snprintf(separator, sizeof separator, "[%02zu]----------------------", s);
            line(separator);
            if (!slot.title.empty()) {
                line(slot.title);
                line(slot.exePath);
                line(slot.iconPath);
                // An empty drive line stays a line, so the block keeps its eleven.
                line(slot.drive ? std::string_view(&slot.drive, 1) : std::string_view());
                line("0");
            } else {
                // Stands in for title, program, icon, drive and mode: 1 + 5 + 5 is still eleven.
                for (int i = 0; i < 5; ++i) line("");
            }
            for (int i = 0; i < 5; ++i) line(";");
        }
    }
    return out;
}

}  // namespace tovi::updater
