#pragma once
// What the pictures read of the catalogue, and never change: a group's name and its slots.

#include <span>
#include <string>

#include "launcher/history/game_slot.h"

namespace tovi {

class PlayedGames {
public:
    virtual ~PlayedGames() = default;
    // CP932, as the group's tab shows it.
    virtual std::string GroupName(int group) const = 0;
    // The group's slots in the order of their places, each with its plays in memory.
    virtual std::span<const GameSlot> GroupSlots(int group) const = 0;
};

}  // namespace tovi
