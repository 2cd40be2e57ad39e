/*
 * Carries out the group commands by joining the name dialog, the document and the form. Each
 * command first gets its group from GroupToChange, then obtains a name or a file's bytes, changes
 * the document and only then refreshes the form. A cancelled or failed step returns early, before
 * the form is touched.
 */
#include "group_commands.h"

#include "launcher/catalogue/document.h"
#include "launcher/catalogue/say.h"
#include "launcher/dialogs/group_name_dialog.h"
#include "launcher/dialogs/group_name_rules.h"
#include "launcher_form.h"

namespace tovi {

std::optional<std::string> GroupCommands::AskGroupName(const std::string& present) {
    Catalogue& catalogue = document_.Catalogue();
    GroupNameDialog dialog(&form_);
    dialog.ShowName(present);
    while (dialog.exec() == QDialog::Accepted) {
        TypedText name = dialog.Name();
        // The refusal check must come first: the code below dereferences name.cp932, so it relies
        // on a name without that value being refused here.
        if (std::string refusal = GroupNameRefusal(name); !refusal.empty()) {
            Say(catalogue.Env().prompter, refusal.c_str());
            continue;
        }
        // The group being named counts too: its own name is taken.
        if (catalogue.IsGroupNameFree(*name.cp932)) return name.cp932;
    }
    return std::nullopt;
}

std::optional<int> GroupCommands::GroupToChange() {
    // This test also lets LoadGroup dereference chooser_ without checking it again.
    if (form_.ChoiceHeld() || !chooser_) return std::nullopt;
    document_.Catalogue().EnterProgramFolder();
    return form_.ChosenGroup();
}

void GroupCommands::NewGroup() {
    std::optional<int> g = GroupToChange();
    if (!g) return;
    // The group about to be replaced is kept in its group file, whatever the user answers.
    if (document_.GroupFiles().Export(*g)) document_.Settings().SaveAfterChange();
    auto name = AskGroupName({});
    if (!name || !document_.Catalogue().MakeNewGroup(*g, *name)) return;
    document_.Settings().SaveAfterChange();
    form_.ShowGroupName(*g);
    form_.ShowGroup(*g);
}

void GroupCommands::RenameGroup() {
    std::optional<int> g = GroupToChange();
    if (!g) return;
    auto name = AskGroupName(document_.Catalogue().GroupName(*g));
    // The dialog opens with the present name, but accepting it unchanged only asks again, since
    // that name counts as taken.
    if (!name || !document_.RenameGroup(*g, *name)) return;
    document_.Settings().SaveAfterChange();
    // Nothing else shown has changed.
    form_.ShowGroupName(*g);
}

void GroupCommands::LoadGroup() {
    std::optional<int> g = GroupToChange();
    if (!g) return;
    // The export comes before the file is chosen, so it happens even when no file is then opened
    // or loaded.
    if (document_.GroupFiles().Export(*g)) document_.Settings().SaveAfterChange();
    auto bytes = document_.GroupFiles().Open(*chooser_);
    if (!bytes || !document_.GroupFiles().Load(*g, *bytes)) return;
    form_.ShowGroupName(*g);
    form_.ShowGroup(*g);
}

}  // namespace tovi
