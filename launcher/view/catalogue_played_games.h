#pragma once
// The play-time window's view of the catalogue: the groups' names and slots, read-only.

#include "launcher/catalogue/catalogue.h"
#include "launcher/charts/played_games.h"

namespace tovi {

class CataloguePlayedGames final : public PlayedGames {
public:
    explicit CataloguePlayedGames(const Catalogue& catalogue) : catalogue_(&catalogue) {}
    std::string GroupName(int group) const override { return catalogue_->GroupName(group); }
    std::span<const GameSlot> GroupSlots(int group) const override {
        return {&catalogue_->Slot(group, 0), static_cast<std::size_t>(kSlotsPerGroup)};
    }

private:
    const Catalogue* catalogue_;
};

}  // namespace tovi
