#include "register_command.h"

#include "dialog_services.h"
#include "launcher/catalogue/document.h"
#include "launcher/catalogue/say.h"
#include "launcher/dialogs/chooser_start.h"
#include "launcher/dialogs/game_register_dialog.h"
#include "launcher_form.h"
#include "platform/processes/program_resolver.h"

namespace tovi {

void RegisterCommand::Register() {
    if (form_.ChoiceHeld() || !dialogs_ || !programs_) return;
    Catalogue& catalogue = document_.Catalogue();
    // Relative paths typed into the dialog are taken from the program folder, as a play does.
    catalogue.EnterProgramFolder();
    GameSlot& slot = form_.ChosenGame();
    std::string titleBefore = slot.Title();
    const platform::ProgramResolver& programs = *programs_;
    GameRegisterDialog dialog(&form_, dialogs_->chooser, [&programs](const std::string& text) {
        return ChooserStartFolder(programs, text);
    });
    dialog.ShowEntry(slot.Entry());
    // The game's image, read now: a file that cannot be read shows none, and goes on OK.
    disc_file::Content image = slot.IsRegistered() ? slot.DiscImage() : disc_file::Content{};
    if (image.problem == disc_file::Problem::None) dialog.ShowDiscImage(image.imagePath);
    dialog.SetFreeLetter(
        [&programs](const std::string& program) { return programs.FreeDiscLetter(program); });
    // What registers is what a play can find.
    RegisterChecks checks{
        [&programs](const std::string& text) { return programs.Resolve(text).ProgramExists(); },
        dialogs_->drives};
    bool logCreated = false;
    RegisterEntry entry;
    while (true) {
        if (dialog.exec() != QDialog::Accepted) return;
        RegisterVerdict verdict = Validate(dialog.Form(), checks);
        if (!verdict.refusal.empty()) {
            Say(catalogue.Env().prompter, verdict.refusal.c_str());
            continue;
        }
        entry = verdict.entry;
        dialog.ShowIconPath(entry.iconPath);
        if (slot.IsRegistered()) {
            // Declined, the rename leaves the old title while the rest still changes.
            if (entry.title != slot.Title()) slot.RenameLog(entry.title);
            slot.SetEntry(slot.Title(), entry.programPath, entry.iconPath, entry.disc);
            if (entry.keptDrive) slot.RestoreDrive(*entry.keptDrive);
            break;
        }
        slot.SetEntry(entry.title, entry.programPath, entry.iconPath, entry.disc);
        if (catalogue.CreateSlotLog(form_.ChosenGroup(), form_.ChosenSlot())) {
            logCreated = true;
            break;
        }
    }
    slot.SetDiscImage(entry.discImage);
    slot.SetMode(entry.mode);
    // A log created or renamed, or one emptied for the new title: the catalogue follows.
    if (logCreated || slot.Title() != titleBefore) document_.Settings().SaveAfterChange();
    // The figures too: a title taken over from an existing log starts again at 0 plays.
    form_.ShowChosenSlot();
}

}  // namespace tovi
