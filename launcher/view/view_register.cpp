// Registering a game in the current slot, or changing the entry of the game it holds: the
// dialog reopens with what was entered until the entry is fit to be stored or the user
// cancels. The mode is stored last, so a cancelled registration never changes it.

#include "launcher/dialogs/game_register_dlg.h"
#include "launcher/play/game_play.h"
#include "platform/core/cp932.h"
#include "tovi_view.h"

namespace tovi {

void ToviView::OnRegister() {
    if (PlayInProgress() || !dialogs_ || !play_) return;
    // Relative paths typed into the dialog are taken from the program folder, as a play does.
    doc_->EnterProgramFolder();
    GameSlot& slot = doc_->CurrentSlot();
    std::string titleBefore = slot.Title();
    GameRegisterDlg dialog(this, dialogs_->chooser);
    dialog.ShowEntry(slot.Entry());
    RegisterChecks checks{[this](const std::string& text) { return play_->ResolvesProgram(text); },
                          dialogs_->drives};
    bool logCreated = false;
    RegisterEntry entry;
    while (true) {
        if (dialog.exec() != QDialog::Accepted) return;
        RegisterVerdict verdict = Validate(dialog.Form(), checks);
        if (verdict.refusal) {
            doc_->Env().prompter.Show(platform::Cp932(verdict.refusal));
            continue;
        }
        entry = verdict.entry;
        dialog.ShowIconPath(entry.iconPath);
        if (slot.IsRegistered()) {
            // Declined, the rename leaves the old title while the rest still changes.
            if (entry.title != slot.Title()) slot.RenameLog(entry.title);
            slot.SetEntry(slot.Title(), entry.programPath, entry.iconPath, entry.disc);
            break;
        }
        slot.SetEntry(entry.title, entry.programPath, entry.iconPath, entry.disc);
        if (doc_->CreateSlotLog()) {
            logCreated = true;
            break;
        }
    }
    slot.SetMode(entry.mode);
    // A log created or renamed, or one emptied for the new title: the catalogue follows.
    if (logCreated || slot.Title() != titleBefore) doc_->SaveAfterChange();
    // The statistics too: a title taken over from an existing log starts again at 0 plays.
    RefreshSlot();
}

}  // namespace tovi
