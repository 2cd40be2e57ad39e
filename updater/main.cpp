// The settings updater's entry point: one dialog, one press of a button, then the end.

#include <QApplication>

#include "platform/core/file_system.h"
#include "platform/core/program_path.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/qt_prompter.h"
#include "settings_update.h"
#include "updater_dialog.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tovi::platform::InstallJapaneseTranslations(app);
    tovi::platform::InstallJapaneseFonts();
    // The desktop matches the window to its menu entry and shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovi-mig110"));

    tovi::platform::LinuxFileSystem files;
    tovi::platform::QtPrompter prompter(QStringLiteral("Mig110"));
    // The launcher's folder is the one the updater lives in, whatever the current folder is.
    tovi::updater::SettingsUpdate update(files, prompter, tovi::platform::ExecutablePath());
    tovi::updater::UpdaterDialog dialog(update);
    dialog.exec();
    return 0;
}
