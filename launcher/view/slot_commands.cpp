#include "slot_commands.h"

#include "launcher/catalogue/document.h"
#include "launcher_form.h"

namespace tovi {

void SlotCommands::Initialise() {
    if (form_.ChoiceHeld()) return;
    document_.Catalogue().EnterProgramFolder();
    if (form_.ChosenGame().InitHistory()) document_.Settings().SaveAfterChange();
    form_.ShowPlays();
}

void SlotCommands::Delete() {
    if (form_.ChoiceHeld()) return;
    document_.Catalogue().EnterProgramFolder();
    GameSlot& game = form_.ChosenGame();
    game.DeleteEntry();
    // The log may be gone already: the catalogue on disk follows at once.
    if (!game.IsRegistered()) document_.Settings().SaveAfterChange();
    form_.ShowChosenSlot();
}

void SlotCommands::Cut() {
    if (form_.ChoiceHeld()) return;
    Catalogue& catalogue = document_.Catalogue();
    catalogue.EnterProgramFolder();
    document_.Clipboard().Cut(form_.ChosenGame(), catalogue.GroupFolder(form_.ChosenGroup()));
    form_.ShowChosenSlot();
}

void SlotCommands::Paste() {
    if (form_.ChoiceHeld()) return;
    Catalogue& catalogue = document_.Catalogue();
    catalogue.EnterProgramFolder();
    // A game pasted from another group has had its log moved.
    if (document_.Clipboard().Paste(form_.ChosenGame(), catalogue.GroupFolder(form_.ChosenGroup())))
        document_.Settings().SaveAfterChange();
    form_.ShowChosenSlot();
}

}  // namespace tovi
