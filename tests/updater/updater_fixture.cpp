/*
 * Builds the input of the updater's tests and takes apart what the update wrote. OldGroupLines
 * makes one block of the old layout, OldCatalogueLines strings eight of them together, and Joined
 * turns the lines, which a test may have altered, into the bytes Install writes. After the update
 * has run, NewLines cuts the new file at CR LF and NewSlot picks a header or a slot out of those
 * lines by position.
 */
#include "updater_fixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace tovi::test {

std::vector<std::string> OldGroupLines(const std::string& header,
                                       const std::vector<OldGame>& games) {
    std::vector<std::string> lines{J(header)};
    for (int s = 0; s < 15; ++s) {
        lines.push_back("--------------------");
        auto game =
            std::find_if(games.begin(), games.end(), [s](const OldGame& o) { return o.slot == s; });
        // The slot number decides the place, not the order in games. An unlisted slot gets empty
        // texts and the drive line "R"; a game outside slots 0 to 14 is dropped.
        OldGame g = game != games.end() ? *game : OldGame{s, "", "", "", "R"};
        for (const std::string* text : {&g.title, &g.exePath, &g.iconPath, &g.drive})
            lines.push_back(J(*text));
    }
    return lines;
}

std::vector<std::string> OldCatalogueLines(const std::vector<std::vector<OldGame>>& games) {
    std::vector<std::string> lines;
    for (std::size_t g = 0; g < 8; ++g) {
        auto block = OldGroupLines("@Name" + std::to_string(g),
                                   g < games.size() ? games[g] : std::vector<OldGame>{});
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& eol) {
    std::string out;
    for (const std::string& l : lines) out += l + eol;
    return out;
}

std::vector<std::string> NewLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF at byte " << at;
            break;
        }
        std::string line = bytes.substr(at, end - at);
        // "a\r\r\n" is cut at its second CR and leaves "a\r" here.
        if (line.find_first_of("\r\n") != std::string::npos)
            ADD_FAILURE() << "a stray line break in line " << lines.size();
        lines.push_back(line);
        at = end + 2;
    }
    return lines;
}

std::vector<std::string> NewSlot(const std::vector<std::string>& lines, int g, int s) {
    // A group takes 1 + 15 * 11 = 166 lines, so slot 2 of group 3 starts at 498 + 1 + 22 = 521.
    std::size_t first = static_cast<std::size_t>(g * 166 + (s < 0 ? 0 : 1 + s * 11));
    std::size_t count = s < 0 ? 1 : 11;
    if (lines.size() < first + count) return {};
    return {lines.begin() + static_cast<long>(first),
            lines.begin() + static_cast<long>(first + count)};
}

std::string UpdaterData(const std::string& name) {
    return ReadFile(std::string(TOVI_UPDATER_DATA) + "/" + name);
}

void UpdaterTest::Install(const std::string& oldBytes) {
    WriteFile(folder / "Tovi.ini", oldBytes);
    for (int g = 0; g < 8; ++g) {
        char name[16];
        std::snprintf(name, sizeof name, "Group%02d", g);
        MakeDir(folder / name);
    }
}

std::vector<std::string> UpdaterTest::Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order, and callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tovi::test
