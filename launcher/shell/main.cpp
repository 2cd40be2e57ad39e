// The launcher's entry point.

#include <QApplication>

#include "launcher/catalogue/tovi_doc.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/program_path.h"
#include "platform/qt/qt_icon_source.h"
#include "platform/qt/qt_prompter.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tovi::platform::LinuxFileSystem files;
    tovi::platform::QtPrompter prompter(QStringLiteral("Tovi"));
    tovi::platform::QtIconSource icons;
    tovi::platform::SystemClock clock;
    tovi::platform::Services env{files, prompter, icons, clock};
    // The document's messages appear before any window; its end writes "Tovi.ini".
    tovi::CToviDoc doc(env, tovi::platform::ExecutablePath());
    return 0;
}
