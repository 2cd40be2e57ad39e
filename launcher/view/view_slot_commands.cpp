// The commands that change the current slot. Each makes the program folder the working
// folder first, since a play leaves it in the game's folder, and refreshes what it changed.
// While a game is played none of them acts: the played slot must stay as it is.

#include "tovi_view.h"

namespace tovi {

// The slot's button and title and its statistics, after a command changed the slot.
void CToviView::RefreshSlot() {
    ShowSlotTitle();
    ShowSlotIcon();
    ShowStatistics();
    ShowHistory();
}

// Registering a game needs its dialog, which the launcher does not have yet.
void CToviView::OnRegister() {}

void CToviView::OnInitialise() {
    if (PlayInProgress()) return;
    m_pDoc->EnterProgramFolder();
    m_pDoc->CurrentSlot().InitHistory();
    ShowStatistics();
    ShowHistory();
}

void CToviView::OnDelete() {
    if (PlayInProgress()) return;
    m_pDoc->EnterProgramFolder();
    m_pDoc->CurrentSlot().DeleteEntry();
    RefreshSlot();
}

// A refused cut or paste changes nothing and says nothing; the display is refreshed all the
// same.
void CToviView::OnCut() {
    if (PlayInProgress()) return;
    m_pDoc->EnterProgramFolder();
    m_pDoc->CutSlot();
    RefreshSlot();
}

void CToviView::OnPaste() {
    if (PlayInProgress()) return;
    m_pDoc->EnterProgramFolder();
    m_pDoc->PasteSlot();
    RefreshSlot();
}

}  // namespace tovi
