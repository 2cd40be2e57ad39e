#include "play_commands.h"

#include <QTimer>

#include "launcher/catalogue/document.h"
#include "launcher/catalogue/say.h"
#include "launcher/play/game_play.h"
#include "launcher/play/qt/playing_dialog.h"
#include "launcher_form.h"

namespace tovi {
namespace {
constexpr const char* kStillPlaying =
    "ゲームがまだ実行中です．\nゲームを終了してから閉じてください．";
}

PlayCommands::PlayCommands(Document& document, LauncherForm& form, GamePlay* game)
    : document_(document), form_(form), game_(game) {}

bool PlayCommands::InProgress() const { return waitsForUser_ || (game_ && game_->InProgress()); }

void PlayCommands::Play() {
    // A second play, from a second click or a menu during an Auto-mode wait, is refused.
    if (InProgress()) return;
    // A play left over from the last run comes first: a new play would write its journal over.
    if (!lastPlayLookedFor_) {
        TakeUpLastPlay();
        if (InProgress()) return;
    }
    Catalogue& catalogue = document_.Catalogue();
    catalogue.EnterProgramFolder();
    GameSlot& slot = form_.ChosenGame();
    if (slot.ProgramPath().empty() || !game_) return;
    if (!game_->StartPlay(slot, PlaySite{form_.ChosenGroup(), form_.ChosenSlot()})) {
        StartKeeperAhead();
        return;
    }
    Hold();
    if (slot.IsAuto())
        WaitForTheGame();
    else
        LetTheUserEndThePlay();
}

void PlayCommands::TakeUpLastPlay() {
    if (!game_ || InProgress() || lastPlayLookedFor_) return;
    lastPlayLookedFor_ = true;
    Catalogue& catalogue = document_.Catalogue();
    auto slotAt = [&catalogue](int g, int s) -> GameSlot& { return catalogue.Slot(g, s); };
    if (game_->TakeUpLastPlay(slotAt) != GamePlay::LastPlay::Running) return;
    // The play's group and slot are shown as in a play started here.
    const PlaySite& site = game_->PlayedSite();
    form_.ShowGroup(site.group);
    form_.ChooseSlot(site.slot);
    Hold();
    if (game_->ResumedWaitsForGame())
        WaitForTheGame();
    else
        LetTheUserEndThePlay();
}

void PlayCommands::StartKeeperAhead() {
    if (!game_) return;
    GamePlay* game = game_;
    QTimer::singleShot(0, this, [game] { game->StartKeeperAhead(); });
}

void PlayCommands::Hold() { form_.HoldChoice(true); }

// Released just before the play is recorded: what the recording says (a log that cannot be
// written, the disc asked out) comes once the play is over.
void PlayCommands::Release() { form_.HoldChoice(false); }

void PlayCommands::WaitForTheGame() {
    // The window stays live meanwhile; the commands hold back until the play is recorded. The
    // title shows what is waited for, as in a manual-mode play.
    form_.ShowPlaying(true);
    emit started();
    game_->WaitForGame();
    Release();
    game_->FinishPlay();
    form_.ShowPlaying(false);
    form_.ShowPlays();
    StartKeeperAhead();
    emit ended();
}

void PlayCommands::LetTheUserEndThePlay() {
    form_.ShowPlaying(true);
    waitsForUser_ = true;
    emit started();
    // No parent: the dialog holds the whole application until the user ends the play. Only its
    // button ends it, so however it closes the play is recorded and the launcher freed again.
    PlayingDialog dialog;
    dialog.exec();
    // The user has ended the play: what its recording says comes after the play, as in Auto
    // mode.
    waitsForUser_ = false;
    Release();
    game_->FinishPlay();
    form_.ShowPlaying(false);
    form_.ShowPlays();
    StartKeeperAhead();
    emit ended();
}

bool PlayCommands::RefuseClose() {
    if (!InProgress()) return false;
    if (!refusingClose_) {
        refusingClose_ = true;
        Say(document_.Catalogue().Env().prompter, kStillPlaying);
        refusingClose_ = false;
    }
    return true;
}

}  // namespace tovi
