#include "group_block.h"

#include <cstdio>
#include <string_view>

#include "catalogue.h"

namespace tovi {
namespace {
// A value as it may stand on one line: never a line break, never more than a reader takes, so
// one odd value cannot shift every line after it.
std::string_view OneLine(const std::string& v, std::size_t max = kMaxSettingsLine) {
    std::string_view s(v);
    s = s.substr(0, s.find_first_of("\r\n"));
    return s.substr(0, max);
}

void Line(std::string& out, std::string_view text) {
    out += text;
    out += '\n';
}
}  // namespace

void ReadGroupBlock(platform::LineReader& file, Catalogue& catalogue, int g) {
    // One scratch line serves every line that is not a value, so past the end of the file the
    // drive and mode come from the last such line read, as they always have; a value whose line
    // is missing keeps what the slot held.
    std::string scratch;
    auto intoScratch = [&] {
        if (auto l = file.Next()) scratch = std::move(*l);
    };
    auto into = [&](std::string& field) {
        if (auto l = file.Next()) field = std::move(*l);
    };
    intoScratch();
    if (!scratch.empty() && scratch[0] == '@') catalogue.SetGroupName(g, scratch.substr(1));
    for (int s = 0; s < kSlotsPerGroup; ++s) {
        GameSlot& slot = catalogue.Slot(g, s);
        SlotEntry entry = slot.Entry();
        intoScratch();
        into(entry.title);
        into(entry.programPath);
        into(entry.iconPath);
        intoScratch();
        entry.drive = scratch.empty() ? 0 : scratch[0];
        intoScratch();
        entry.mode = static_cast<signed char>(scratch.empty() ? 0 : scratch[0]) - 48;
        slot.RestoreEntry(std::move(entry));
        for (int i = 0; i < 5; ++i) intoScratch();
    }
    // The group's icons come from the entries just read, the next time it is shown.
    catalogue.ForgetGroupIcons(g);
}

void WriteGroupBlock(std::string& out, const Catalogue& catalogue, int g) {
    out += '@';
    Line(out, OneLine(catalogue.GroupName(g), kMaxGroupName));
    for (int s = 0; s < kSlotsPerGroup; ++s) {
        const SlotEntry& slot = catalogue.Slot(g, s).Entry();
        char header[40];
        std::snprintf(header, sizeof header, "[%02d]----------------------", s);
        Line(out, header);
        if (slot.IsRegistered()) {
            Line(out, OneLine(slot.title));
            Line(out, OneLine(slot.programPath));
            Line(out, OneLine(slot.iconPath));
            bool lineSafe = slot.drive != 0 && slot.drive != '\n' && slot.drive != '\r';
            Line(out, lineSafe ? std::string_view(&slot.drive, 1) : std::string_view());
            Line(out, std::to_string(slot.mode));
        } else {
            out.append(5, '\n');
        }
        for (int k = 0; k < 5; ++k) Line(out, ";");
    }
}

}  // namespace tovi
