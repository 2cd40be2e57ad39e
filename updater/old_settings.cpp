#include "old_settings.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/cp932.h"

namespace tovi::updater {
namespace {

// Lines as the old program read them: a line ends at LF, or at CR together with the one byte
// after it; a line longer than kMaxLine is cut there and its rest is the next line.
class OldLines {
public:
    explicit OldLines(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::string> Next() {
        if (rest_.empty()) return std::nullopt;
        std::size_t n = 0;
        while (n < rest_.size() && n < kMaxLine && rest_[n] != '\n' && rest_[n] != '\r') ++n;
        std::string line(rest_.substr(0, n));
        rest_.remove_prefix(n);
        if (!rest_.empty() && rest_[0] == '\n')
            rest_.remove_prefix(1);
        else if (!rest_.empty() && rest_[0] == '\r')
            rest_.remove_prefix(std::min<std::size_t>(2, rest_.size()));
        return line;
    }

    // Past the end a field keeps what it holds.
    void Into(std::string& field) {
        if (auto line = Next()) field = std::move(*line);
    }

private:
    std::string_view rest_;
};

}  // namespace

std::string UntitledName(int group) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", group);
    return platform::Cp932("無題") + digits;
}

Catalogue ParseOldSettings(std::string_view bytes) {
    Catalogue catalogue;
    OldLines lines(bytes);
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        auto header = lines.Next();
        if (!header) break;
        if (header->empty() || (*header)[0] != '@') continue;  // the group is skipped
        catalogue.groupNames[g] = header->substr(1);
        for (Slot& slot : catalogue.gameSlots[g]) {
            lines.Next();  // the separator
            lines.Into(slot.title);
            lines.Into(slot.exePath);
            lines.Into(slot.iconPath);
            if (auto drive = lines.Next()) slot.drive = drive->empty() ? '\0' : (*drive)[0];
        }
    }
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        std::string& name = catalogue.groupNames[g];
        if (name.empty() || name == kOldUnnamedGroup) name = UntitledName(static_cast<int>(g));
    }
    return catalogue;
}

}  // namespace tovi::updater
