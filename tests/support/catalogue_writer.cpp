/*
 * Builds the catalogue and the play logs that window tests start from. WriteCatalogue makes each
 * group's folder, gathers the GroupBlock texts into "Tovi.ini", and then writes one log per game.
 * The folders have to come first because the logs go into them. GroupName serves folder, block and
 * log path alike, which keeps the three in agreement.
 */
#include "tests/support/catalogue_writer.h"

#include <cstdio>

#include "launcher/history/play_log.h"

namespace tovi::test {

std::string GroupName(int g, const std::vector<std::string>& names) {
    if (g < static_cast<int>(names.size())) return names[static_cast<std::size_t>(g)];
    // g counts from 0 and the default names from 1, so group 0 is "グループ1".
    return "グループ" + std::to_string(g + 1);
}

std::string GroupBlock(const TempFolder& folder, const std::string& name,
                       const std::vector<FixtureGame>& games) {
    std::string block = "@" + J(name) + "\n";
    for (int s = 0; s < 15; ++s) {
        char header[40];
        std::snprintf(header, sizeof header, "[%02d]----------------------\n", s);
        block += header;
        const FixtureGame* game = nullptr;
        // When two games are given for one slot, the later one in the list wins.
        for (const FixtureGame& candidate : games)
            if (candidate.slot == s) game = &candidate;
        if (game) {
            block +=
                J(game->title) + "\n" + folder.Path() + "/game.sh\n" + J(game->icon) + "\nR\n1\n";
        } else {
            // An empty slot keeps the five lines a game takes, so each slot has eleven: header,
            // five fields and five ";" lines.
            block += "\n\n\n\n\n";
        }
        block += ";\n;\n;\n;\n;\n";
    }
    return block;
}

void WriteCatalogue(const TempFolder& folder, const std::vector<FixtureGame>& games,
                    const std::vector<std::string>& names) {
    std::string ini;
    for (int g = 0; g < 8; ++g) {
        MakeDir(folder / GroupName(g, names));
        std::vector<FixtureGame> ofGroup;
        for (const FixtureGame& game : games)
            if (game.group == g) ofGroup.push_back(game);
        ini += GroupBlock(folder, GroupName(g, names), ofGroup);
    }
    WriteFile(folder / "Tovi.ini", ini);

    for (const FixtureGame& game : games) {
        std::string log;
        TimeSpanHms total;
        int number = 0;
        for (int secs : game.playSecs) {
            PlayRecord r;
            ++number;
            r.start = DateTimeStamp{9, 5, 7, 2002, 10, number, 0};
            r.end = r.start;
            r.duration = TimeSpanHms::Normalize(secs);
            // The running total includes the play itself: plays of 60 and 30 seconds log totals of
            // 60 and 90 seconds.
            total = TimeSpanHms::Add(total, r.duration);
            r.runningTotal = total;
            log += play_log::FormatRecord(r, number);
        }
        WriteFile(folder / (GroupName(game.group, names) + "/" + game.title + ".Log"), log);
    }
}

}  // namespace tovi::test
