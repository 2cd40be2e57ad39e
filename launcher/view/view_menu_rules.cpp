// Which menu items are available: applied each time a popup of the menu bar opens. An item
// no rule disables stays enabled.

#include "launcher/play/game_play.h"
#include "tovi_view.h"

namespace tovi {

bool ToviView::PlayInProgress() const { return playing_ || (play_ && play_->InProgress()); }

// Play, register, initialise and delete: not before a slot has been chosen, not during a play.
void ToviView::OnUpdateSlotCommand(CommandState& item) {
    if (playing_ || !slotChosen_ || InAutoWait()) item.Enable(false);
}

// Cut and paste follow the clipboard: exactly one of them is offered at a time.
void ToviView::OnUpdateCut(CommandState& item) {
    if (doc_->ClipboardFull() || InAutoWait()) item.Enable(false);
}

void ToviView::OnUpdatePaste(CommandState& item) {
    if (!doc_->ClipboardFull() || InAutoWait()) item.Enable(false);
}

void ToviView::OnUpdateAppExit(CommandState& item) {
    if (playing_ || InAutoWait()) item.Enable(false);
}

// The window stays live while an Auto-mode play waits, so the group commands are held back
// then: the played slot's group must stay as it is.
void ToviView::OnUpdateGroupCommand(CommandState& item) {
    if (InAutoWait()) item.Enable(false);
}

}  // namespace tovi
