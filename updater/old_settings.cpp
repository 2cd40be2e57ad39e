/*
 * Tells the two layouts apart and reads the older one strictly by line position. ParseOldSettings
 * does not check the layout itself, so HasCurrentLayout has to be asked first.
 */
#include "old_settings.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/core/cp932.h"
#include "platform/core/line_reader.h"

namespace tovi::updater {
namespace {

// Past the end of the file a field keeps what it holds.
void Into(platform::LineReader& lines, std::string& field) {
    if (auto line = lines.Next()) field = std::move(*line);
}

}  // namespace

std::string UntitledName(int group) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", group);
    return platform::Cp932("無題") + digits;
}

bool HasCurrentLayout(std::string_view bytes) {
    platform::LineReader lines(bytes, kMaxLine);
    auto first = lines.NextView();
    auto second = lines.NextView();
    // A missing second line compares unequal to the text, so a one-line file is not of the current
    // layout.
    if (!first || !first->starts_with('@') || second != "[00]----------------------") return false;
    for (int line = 3; line < 13; ++line) lines.NextView();
    auto thirteenth = lines.NextView();
    return thirteenth && thirteenth->starts_with("[01]");
}

Catalogue ParseOldSettings(std::string_view bytes) {
    Catalogue catalogue;
    platform::LineReader lines(bytes, kMaxLine);
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        auto header = lines.Next();
        if (!header) break;
        // Only this line is consumed; the next one is tried as the following group's header.
        if (header->empty() || (*header)[0] != '@') continue;  // the group is skipped
        catalogue.groupNames[g] = header->substr(1);
        for (Slot& slot : catalogue.gameSlots[g]) {
            lines.Next();  // the separator
            Into(lines, slot.title);
            Into(lines, slot.exePath);
            Into(lines, slot.iconPath);
            // No line at all keeps the default 'R', while an empty line gives 0.
            if (auto drive = lines.Next()) slot.drive = drive->empty() ? '\0' : (*drive)[0];
        }
    }
    // A separate pass, so that groups skipped or never reached above are named too: group 3
    // becomes "無題03".
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        std::string& name = catalogue.groupNames[g];
        if (name.empty() || name == kOldUnnamedGroup) name = UntitledName(static_cast<int>(g));
    }
    return catalogue;
}

}  // namespace tovi::updater
