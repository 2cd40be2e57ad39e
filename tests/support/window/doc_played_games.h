#pragma once
// The play-time window's view of a document, as the launcher gives it: the groups' names and
// slots, read-only.

#include "launcher/catalogue/tovi_doc.h"
#include "launcher/charts/played_games.h"

namespace tovi::test {

class DocPlayedGames final : public PlayedGames {
public:
    explicit DocPlayedGames(const ToviDoc& doc) : doc_(&doc) {}
    std::string GroupName(int group) const override { return doc_->GroupName(group); }
    std::span<const GameSlot> GroupSlots(int group) const override {
        return {&doc_->Slot(group, 0), static_cast<std::size_t>(kSlotsPerGroup)};
    }

private:
    const ToviDoc* doc_;
};

}  // namespace tovi::test
