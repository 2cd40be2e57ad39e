#include "install_and_help.h"

#include "dialog_services.h"
#include "launcher/catalogue/catalogue.h"
#include "launcher/catalogue/say.h"
#include "launcher/dialogs/install_drive_dialog.h"
#include "launcher/install/install_support.h"
#include "launcher/play/image_disc.h"
#include "launcher/res/about_box.h"
#include "platform/qt/about_dialog.h"
#include "platform/wine/wine_prefix.h"

namespace tovi {
namespace {
constexpr const char* kHelpFile = "Tovi.txt";
constexpr const char* kHelpMissing = "[Tovi.txt]が見つかりません．";
constexpr const char* kHelpFailed = "[Tovi.txt]を開けませんでした．";
}  // namespace

void InstallAndHelp::InstallFromDisc() {
    if (!dialogs_ || !play_) return;
    // Never on the disc: a working folder there would keep the disc mounted and its tray shut.
    catalogue_.EnterProgramFolder();
    InstallDriveDialog dialog(&dialogs_->chooser);
    // A disc image without a drive takes the first letter the Wine prefix lacks.
    dialog.SetFreeLetter([this] {
        return platform::FirstUnusedDriveLetter(play_->programs.Files(),
                                                play_->programs.WinePrefix());
    });
    if (dialog.exec() != QDialog::Accepted) return;
    InstallSupport(*play_, dialogs_->opener, catalogue_.ProgramFolder() + kImagesRecordName)
        .Run(dialog.Drive(), dialog.Image());
    catalogue_.EnterProgramFolder();
}

// The desktop says nothing when it cannot show a file, so the launcher does.
void InstallAndHelp::ShowHelp() {
    if (!dialogs_) return;
    std::string path = catalogue_.ProgramFolder() + kHelpFile;
    platform::Services& env = catalogue_.Env();
    if (env.files.Kind(path) != platform::FileKind::File)
        Say(env.prompter, kHelpMissing);
    else if (!dialogs_->opener.Open(path))
        Say(env.prompter, kHelpFailed);
}

void InstallAndHelp::ShowAbout() {
    platform::AboutDialog about(res::LauncherAboutBox(), &window_);
    about.exec();
}

}  // namespace tovi
