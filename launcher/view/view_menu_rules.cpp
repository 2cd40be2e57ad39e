// Which menu items are available: applied each time a popup of the menu bar opens. An item
// no rule disables stays enabled.

#include "launcher/play/game_play.h"
#include "slot_chosen.h"
#include "tovi_view.h"

namespace tovi {

bool CToviView::PlayInProgress() const { return m_isPlaying || (m_play && m_play->InProgress()); }

// Play, register, initialise and delete: not before a slot has been chosen, not during a play.
void CToviView::OnUpdateSlotCommand(CCmdUI& ui) {
    if (m_isPlaying || !g_slotChosen || InAutoWait()) ui.Enable(false);
}

// Cut and paste follow the clipboard: exactly one of them is offered at a time.
void CToviView::OnUpdateCut(CCmdUI& ui) {
    if (m_pDoc->m_bClipFull || InAutoWait()) ui.Enable(false);
}

void CToviView::OnUpdatePaste(CCmdUI& ui) {
    if (!m_pDoc->m_bClipFull || InAutoWait()) ui.Enable(false);
}

void CToviView::OnUpdateAppExit(CCmdUI& ui) {
    if (m_isPlaying || InAutoWait()) ui.Enable(false);
}

// The window stays live while an Auto-mode play waits, so the group commands are held back
// then: the played slot's group must stay as it is.
void CToviView::OnUpdateGroupCommand(CCmdUI& ui) {
    if (InAutoWait()) ui.Enable(false);
}

}  // namespace tovi
