// Playing the current slot's game, and keeping the launcher from ending under a play.

#include "game_button.h"
#include "group_tab.h"
#include "launcher/play/game_play.h"
#include "launcher/play/qt/playing_dialog.h"
#include "platform/core/cp932.h"
#include "title_field.h"
#include "tovi_view.h"

namespace tovi {
namespace {
constexpr const char* kStillPlaying =
    "ゲームがまだ実行中です．\nゲームを終了してから閉じてください．";
}

void ToviView::OnPlay() {
    // A second play, from a second click or a context menu during an Auto-mode wait, is refused.
    if (PlayInProgress()) return;
    // A play left over from the last run comes first: a new play would write its journal over.
    if (!lastPlayLookedFor_) {
        TakeUpLastPlay();
        if (PlayInProgress()) return;
    }
    doc_->EnterProgramFolder();
    GameSlot& slot = doc_->CurrentSlot();
    if (slot.ProgramPath().empty() || !play_) return;
    PlaySite site{doc_->CurrentGroup(), doc_->CurrentSlotIndex()};
    if (!play_->StartPlay(slot, site)) return;
    if (slot.IsAuto())
        WaitForTheGame();
    else
        LetTheUserEndThePlay();
}

void ToviView::TakeUpLastPlay() {
    if (!play_ || PlayInProgress() || lastPlayLookedFor_) return;
    lastPlayLookedFor_ = true;
    auto slotAt = [this](int g, int s) -> GameSlot& { return doc_->Slot(g, s); };
    if (play_->TakeUpLastPlay(slotAt) != GamePlay::LastPlay::Running) return;
    // The play's group and slot are shown as in a play started here.
    const PlaySite& site = play_->PlayedSite();
    doc_->SelectGroup(site.group);
    groupTab_->SetCurSel(site.group);
    ShowGroupTitles();
    ShowGroupIcons();
    slotChosen_ = true;
    SelectSlot(site.slot);
    GameButtonAt(site.slot)->setChecked(true);
    ShowSlotPlays();
    if (play_->ResumedWaitsForGame())
        WaitForTheGame();
    else
        LetTheUserEndThePlay();
}

void ToviView::WaitForTheGame() {
    // The window stays live meanwhile; the commands hold back until the play is recorded.
    play_->WaitForGame();
    play_->FinishPlay();
    ShowSlotPlays();
    FitAfterPlay();
}

void ToviView::LetTheUserEndThePlay() {
    TitleField* field = TitleFieldAt(doc_->CurrentSlotIndex());
    field->SetPlayingStyle();
    playing_ = true;
    // No parent: the dialog holds the whole application until the user ends the play. Only its
    // button ends it, so however it closes the play is recorded and the launcher freed again.
    PlayingDialog dialog;
    dialog.exec();
    // The user has ended the play: what its recording says (a log that cannot be written, the
    // disc asked out) comes after the play, as in Auto mode.
    playing_ = false;
    play_->FinishPlay();
    field->SetSelectedStyle();
    ShowSlotPlays();
    FitAfterPlay();
}

void ToviView::FitAfterPlay() {
    // Fitted exactly, then only ever smaller, then exactly again; never below the controls.
    ResizeParentToFit(false);
    ResizeParentToFit(true);
    ResizeParentToFit(false);
}

bool ToviView::QueryClose() {
    if (!PlayInProgress()) return true;
    // One message at a time, however many close requests come while it is up.
    if (!refusingClose_) {
        refusingClose_ = true;
        doc_->Env().prompter.Show(platform::Cp932(kStillPlaying));
        refusingClose_ = false;
    }
    return false;
}

}  // namespace tovi
