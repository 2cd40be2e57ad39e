// Install support and help: the two commands that hand something on the disc or beside the
// program to other programs.

#include "launcher/dialogs/install_drive_dialog.h"
#include "launcher/install/install_support.h"
#include "platform/core/cp932.h"
#include "tovi_view.h"

namespace tovi {
namespace {
constexpr const char* kHelpFile = "Tovi.txt";
constexpr const char* kHelpMissing = "[Tovi.txt]が見つかりません．";
constexpr const char* kHelpFailed = "[Tovi.txt]を開けませんでした．";
}  // namespace

void ToviView::OnInstallSupport() {
    if (!dialogs_ || !playServices_) return;
    // Never on the disc: a working folder there would keep the disc mounted and its tray shut.
    doc_->EnterProgramFolder();
    InstallDriveDialog dialog;
    if (dialog.exec() != QDialog::Accepted) return;
    InstallSupport(*playServices_, dialogs_->opener).Run(dialog.Drive());
    doc_->EnterProgramFolder();
}

// The desktop says nothing when it cannot show a file, so the launcher does.
void ToviView::OnShowHelp() {
    if (!dialogs_) return;
    std::string path = doc_->ExeFolder() + kHelpFile;
    auto& env = doc_->Env();
    if (env.files.Kind(path) != platform::FileKind::File)
        env.prompter.Show(platform::Cp932(kHelpMissing));
    else if (!dialogs_->opener.Open(path))
        env.prompter.Show(platform::Cp932(kHelpFailed));
}

}  // namespace tovi
