#pragma once
// A catalogue on disk for the window tests: "Tovi.ini" with the games given, every group's
// folder, and each game's log holding its plays.

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace tovi::test {

struct FixtureGame {
    int group;
    int slot;
    std::string title;          // UTF-8
    std::string icon;           // UTF-8 path, may be empty
    std::vector<int> playSecs;  // durations of the plays, oldest first
};

// One group block as the launcher writes it (CP932): the name, then the games at their slots
// (their group is not looked at), each running "game.sh" of the folder in Auto mode.
std::string GroupBlock(const TempFolder& folder, const std::string& name,
                       const std::vector<FixtureGame>& games);

// Group names default to "グループN"; `names` replaces the first ones.
void WriteCatalogue(const TempFolder& folder, const std::vector<FixtureGame>& games,
                    const std::vector<std::string>& names = {});

// Name of group g as WriteCatalogue writes it (UTF-8).
std::string GroupName(int g, const std::vector<std::string>& names = {});

}  // namespace tovi::test
