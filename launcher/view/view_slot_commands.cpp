// The commands that change the current slot. Each makes the program folder the working
// folder first, since a play leaves it in the game's folder, and refreshes what it changed.
// While a game is played none of them acts: the played slot must stay as it is.

#include "tovi_view.h"

namespace tovi {

// The slot's button and title and its statistics, after a command changed the slot.
void ToviView::RefreshSlot() {
    ShowSlotTitle(doc_->CurrentSlotIndex());
    ShowSlotIcon(doc_->CurrentSlotIndex());
    ShowSlotPlays();
}

void ToviView::OnInitialise() {
    if (PlayInProgress()) return;
    doc_->EnterProgramFolder();
    if (doc_->CurrentSlot().InitHistory()) doc_->SaveAfterChange();
    ShowSlotPlays();
}

void ToviView::OnDelete() {
    if (PlayInProgress()) return;
    doc_->EnterProgramFolder();
    doc_->CurrentSlot().DeleteEntry();
    // The log may be gone already: the catalogue on disk follows at once.
    if (!doc_->CurrentSlot().IsRegistered()) doc_->SaveAfterChange();
    RefreshSlot();
}

// A refused cut or paste changes nothing and says nothing; the display is refreshed all the
// same.
void ToviView::OnCut() {
    if (PlayInProgress()) return;
    doc_->EnterProgramFolder();
    doc_->CutSlot();
    RefreshSlot();
}

void ToviView::OnPaste() {
    if (PlayInProgress()) return;
    doc_->EnterProgramFolder();
    // A game pasted from another group has had its log moved.
    if (doc_->PasteSlot()) doc_->SaveAfterChange();
    RefreshSlot();
}

}  // namespace tovi
