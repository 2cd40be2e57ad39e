#pragma once
// A group's games side by side: each registered game's total play time, as its statistics show
// it (the running total of its latest play), the longest first. Games of the same total keep
// the order of their places; the games not yet played come last, in the order of their places.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "launcher/history/game_slot.h"

namespace tovi {

struct GameTotal {
    int place = 0;             // the slot's index in its group
    std::string title;         // CP932
    int plays = 0;             // 0: not yet played
    std::int64_t seconds = 0;  // the total

    bool Played() const { return plays > 0; }
    bool operator==(const GameTotal&) const = default;
};

// `slots` are the group's slots in the order of their places.
std::vector<GameTotal> TotalsOfGroup(std::span<const GameSlot> slots);

}  // namespace tovi
