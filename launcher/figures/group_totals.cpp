/*
 * Lists a group's registered games with their play counts and times, the longest played first and
 * the unplayed last.
 */
#include "group_totals.h"

#include <algorithm>

#include "span_text.h"

namespace tovi {

std::vector<GameTotal> TotalsOfGroup(std::span<const GameSlot> slots) {
    std::vector<GameTotal> totals;
    // k counts empty slots too, so each total keeps its slot's place.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const GameSlot& slot = slots[k];
        if (!slot.IsRegistered()) continue;
        PlayTable::View plays = slot.Plays();
        GameTotal total{static_cast<int>(k), slot.Title(), static_cast<int>(plays.size()), 0};
        // The last play's running total is taken, not a sum; without plays it stays 0.
        if (!plays.empty()) total.seconds = SecondsOf(plays[plays.size() - 1].runningTotal);
        totals.push_back(std::move(total));
    }
    // Stable: equal totals, and the unplayed games among themselves, stay in place order.
    std::stable_sort(totals.begin(), totals.end(), [](const GameTotal& a, const GameTotal& b) {
        if (a.Played() != b.Played()) return a.Played();
        return a.seconds > b.seconds;
    });
    return totals;
}

}  // namespace tovi
