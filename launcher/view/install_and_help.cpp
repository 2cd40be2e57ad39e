#include "install_and_help.h"

#include <optional>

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
// The guide is some 50 KB; a file far larger is shown as far as this.
constexpr std::size_t kMostHelpBytes = std::size_t{1} << 20;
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

std::string InstallAndHelp::HelpPath() const { return catalogue_.ProgramFolder() + kHelpFile; }

// The launcher shows the guide itself: the desktop's opener reports success even when it shows
// nothing, and one that needs a terminal cannot be told from one that works.
void InstallAndHelp::ShowHelp() {
    if (!dialogs_) return;
    const std::string path = HelpPath();
    platform::Services& env = catalogue_.Env();
    if (env.files.Kind(path) != platform::FileKind::File) {
        Say(env.prompter, kHelpMissing);
        return;
    }
    std::optional<std::string> text = env.files.Read(path, kMostHelpBytes);
    if (!text) {
        Say(env.prompter, kHelpFailed);
        return;
    }
    if (!help_) {
        help_ = new HelpWindow(&window_);
        QObject::connect(help_, &HelpWindow::editorRequested, help_,
                         [this] { OpenHelpInEditor(); });
    }
    help_->ShowText(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void InstallAndHelp::OpenHelpInEditor() {
    if (!dialogs_->opener.Open(HelpPath())) Say(catalogue_.Env().prompter, kHelpFailed);
}

void InstallAndHelp::ShowAbout() {
    platform::AboutDialog about(res::LauncherAboutBox(), &window_);
    about.exec();
}

}  // namespace tovi
