// The group commands on the group of the selected tab: a new group in its place, a new name
// for it, a group file loaded into it. None acts while a game is played: the played slot's
// group must stay as it is.

#include <optional>

#include "group_tab.h"
#include "launcher/dialogs/group_name_dlg.h"
#include "launcher/dialogs/group_name_rules.h"
#include "platform/core/cp932.h"
#include "platform/qt/qt_text.h"
#include "tovi_view.h"

namespace tovi {
namespace {

// Asks until the name is one no group bears; nothing when the user cancels. The dialog
// reopens with what was last entered.
std::optional<std::string> AskGroupName(QWidget* parent, ToviDoc& doc, const std::string& present) {
    GroupNameDlg dialog(parent);
    dialog.ShowName(present);
    while (dialog.exec() == QDialog::Accepted) {
        std::optional<std::string> name = dialog.Name();
        if (const char* refusal = GroupNameRefusal(name)) {
            doc.Env().prompter.Show(platform::Cp932(refusal));
            continue;
        }
        // The group being named counts too: its own name is taken.
        if (doc.IsGroupNameFree(*name)) return name;
    }
    return std::nullopt;
}

}  // namespace

void ToviView::OnNewGroup() {
    if (PlayInProgress() || !dialogs_) return;
    int g = groupTab_->GetCurSel();
    doc_->SelectGroup(g);
    doc_->EnterProgramFolder();
    // The group about to be replaced is kept in its group file, whatever the user answers.
    if (doc_->ExportGroup(g)) doc_->SaveAfterChange();
    auto name = AskGroupName(this, *doc_, {});
    if (!name || !doc_->MakeNewGroup(g, *name)) return;
    doc_->SaveAfterChange();
    groupTab_->SetItemText(g, platform::FromCp932(doc_->GroupName(g)));
    ShowGroupTitles();
    ShowGroupIcons();
    ShowSlotPlays();
}

void ToviView::OnRenameGroup() {
    if (PlayInProgress() || !dialogs_) return;
    int g = groupTab_->GetCurSel();
    doc_->SelectGroup(g);
    doc_->EnterProgramFolder();
    auto name = AskGroupName(this, *doc_, doc_->GroupName(g));
    if (!name || !doc_->RenameGroup(g, *name)) return;
    doc_->SaveAfterChange();
    // Nothing else shown has changed.
    groupTab_->SetItemText(g, platform::FromCp932(doc_->GroupName(g)));
}

void ToviView::OnLoadGroup() {
    if (PlayInProgress() || !dialogs_) return;
    int g = doc_->CurrentGroup();
    doc_->EnterProgramFolder();
    if (doc_->ExportGroup(g)) doc_->SaveAfterChange();
    auto bytes = doc_->OpenGroupFile(dialogs_->chooser);
    if (!bytes || !doc_->LoadGroupFile(g, *bytes)) return;
    groupTab_->SetItemText(g, platform::FromCp932(doc_->GroupName(g)));
    ShowGroupTitles();
    ShowGroupIcons();
    ShowSlotPlays();
}

}  // namespace tovi
