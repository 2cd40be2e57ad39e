#include "slot_commands.h"

#include "launcher/catalogue/document.h"
#include "launcher_form.h"
#include "platform/core/cp932.h"

namespace tovi {
namespace {
constexpr const char* kNoPlaceQuestion =
    "切り取った【 %s 】を貼り付ける場所がありません．このまま終了すると，"
    "このゲームはメニューから外れます（ログは残ります）．終了しますか？";
}  // namespace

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
    int g = form_.ChosenGroup();
    document_.Clipboard().Cut(form_.ChosenGame(), catalogue.GroupFolder(g),
                              {catalogue.GroupName(g), form_.ChosenSlot()});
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

bool SlotCommands::PutBackCutGame(Ending ending) {
    Clipboard& clipboard = document_.Clipboard();
    if (!clipboard.Full()) return true;
    if (auto place = document_.PutBackCutGame()) {
        // The game and its log are where the catalogue on disk says, and where the window
        // shows them if it stays (a play keeps the launcher at a session's end).
        document_.Settings().SaveAfterChange();
        if (place->group == form_.ChosenGroup()) form_.ShowGroup(place->group);
        return true;
    }
    const GameSlot& game = clipboard.Game();
    if (ending == Ending::Session) {
        // Nobody is there to answer: the next start says which game was left out. It is out
        // from now on, also if a play keeps the launcher open a while longer.
        document_.LeftOutGames().Note(game.Title(), clipboard.LogPath().value_or(""));
        clipboard.Drop();
        return true;
    }
    // Staying open loses nothing, so it is what Enter does.
    platform::Prompter& prompter = document_.Catalogue().Env().prompter;
    return prompter.AskDefaultNo(platform::Cp932Sub(kNoPlaceQuestion, game.Title()));
}

}  // namespace tovi
