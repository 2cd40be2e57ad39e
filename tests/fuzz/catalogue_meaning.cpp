/*
 * Flattens a catalogue to text, group by group and slot by slot in a fixed order, so that two
 * catalogues can be compared as strings.
 */
#include "catalogue_meaning.h"

namespace tovi::fuzz {

std::string GroupMeaning(const Catalogue& catalogue, int g) {
    std::string out = catalogue.GroupName(g) + '\n';
    for (int s = 0; s < kSlotsPerGroup; ++s) {
        const GameSlot& slot = catalogue.Slot(g, s);
        // An empty slot still writes a line, so a game that moved to another slot changes the
        // text.
        if (!slot.IsRegistered()) {
            out += "-\n";
            continue;
        }
        out += slot.Title() + '\n' + slot.ProgramPath() + '\n' + slot.IconPath() + '\n';
        out += slot.Entry().drive;
        out += slot.IsAuto() ? "A\n" : "M\n";
    }
    return out;
}

std::string CatalogueMeaning(const Catalogue& catalogue) {
    std::string out;
    for (int g = 0; g < kGroupCount; ++g) out += GroupMeaning(catalogue, g);
    return out;
}

}  // namespace tovi::fuzz
