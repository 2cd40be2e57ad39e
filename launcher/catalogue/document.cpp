#include "document.h"

#include "platform/core/paths.h"

namespace tovi {

Document::Document(platform::Services& env, const std::string& executablePath,
                   const std::function<bool()>& stopLoading)
    // The folder of the program file, whatever the file is called, as the file system names it.
    : catalogue_(env, platform::ContainingFolder(executablePath)),
      settings_(catalogue_),
      groupFiles_(catalogue_),
      clipboard_(env),
      leftOut_(catalogue_) {
    // Once stopped, the start-up stays stopped.
    bool stopped = false;
    auto hasStopped = [&] { return stopped || (stopped = stopLoading && stopLoading()); };
    settings_.Load(hasStopped);
    catalogue_.LoadHistories(hasStopped);
    leftOut_.Tell(hasStopped);
}

bool Document::RenameGroup(int g, const std::string& name) {
    std::string from = catalogue_.GroupFolder(g);
    if (!catalogue_.RenameGroup(g, name)) return false;
    clipboard_.FolderMoved(from, catalogue_.GroupFolder(g), name);
    return true;
}

std::optional<SlotPlace> Document::PutBackCutGame() {
    if (!clipboard_.Full()) return std::nullopt;
    auto freeIn = [this](int g) -> std::optional<SlotPlace> {
        for (int s = 0; s < kSlotsPerGroup; ++s)
            if (!catalogue_.Slot(g, s).IsRegistered()) return SlotPlace{g, s};
        return std::nullopt;
    };
    const CutPlace& from = clipboard_.From();
    int own = catalogue_.GroupNamed(from.groupName);
    std::optional<SlotPlace> place;
    if (own >= 0 && from.slot >= 0 && from.slot < kSlotsPerGroup &&
        !catalogue_.Slot(own, from.slot).IsRegistered())
        place = SlotPlace{own, from.slot};
    if (!place && own >= 0) place = freeIn(own);
    // Another group only where the game's log can go: a group whose name gives no folder holds
    // no log.
    for (int g = 0; !place && g < kGroupCount; ++g)
        if (g != own && !catalogue_.GroupFolder(g).empty()) place = freeIn(g);
    if (!place) return std::nullopt;
    clipboard_.Paste(catalogue_.Slot(place->group, place->slot),
                     catalogue_.GroupFolder(place->group));
    return place;
}

}  // namespace tovi
