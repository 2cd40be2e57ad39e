// The launcher's entry point.

#include <QApplication>
#include <QGuiApplication>
#include <QSessionManager>

#include "launcher/play/play_services.h"
#include "launcher/play/qt/cd_prompt_dialog.h"
#include "launcher/play/qt/event_loop_process_wait.h"
#include "launcher/play/qt/still_playing_window.h"
#include "launcher/view/dialog_services.h"
#include "platform/core/clock.h"
#include "platform/core/environment.h"
#include "platform/core/file_system.h"
#include "platform/core/paths.h"
#include "platform/core/program_path.h"
#include "platform/core/sleeper.h"
#include "platform/discs/disc_images_linux.h"
#include "platform/drives/optical_drives_linux.h"
#include "platform/processes/processes.h"
#include "platform/processes/program_resolver.h"
#include "platform/qt/font_set_up_ahead.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/qt_busy_sign.h"
#include "platform/qt/qt_desktop_opener.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_icon_source.h"
#include "platform/qt/qt_prompter.h"
#include "termination_signals.h"
#include "tovi_app.h"

int main(int argc, char* argv[]) {
    // First, so that reading the fonts' configuration overlaps the set-up up to the first text.
    tovi::platform::FontSetUpAhead fonts;
    QApplication app(argc, argv);
    // The launcher ends when its frame is closed and the catalogue has been saved.
    app.setQuitOnLastWindowClosed(false);
    tovi::platform::InstallJapaneseTranslations(app);
    tovi::platform::InstallJapaneseFonts();

    tovi::platform::LinuxFileSystem files;
    // Programs and icons are found in the program folder and through the Wine prefix of the
    // environment the launcher was started with.
    const std::string executable = tovi::platform::ExecutablePath();
    const tovi::platform::Environment environment = tovi::platform::Environment::OfProcess();
    tovi::platform::ProgramResolver programs(files, environment,
                                             tovi::platform::FolderPart(executable));
    // Every message box is captioned with the application title.
    tovi::platform::QtPrompter prompter(QStringLiteral("Tovi"));
    tovi::platform::QtIconSource icons(programs);
    tovi::platform::SystemClock clock;
    tovi::platform::Services env{files, prompter, icons, clock};

    // Games run as processes of their own; an Auto-mode wait keeps the window live.
    tovi::platform::LinuxProcesses processes;
    tovi::EventLoopProcessWait processWait;
    tovi::platform::LinuxOpticalDrives drives;
    tovi::platform::SystemSleeper sleeper;
    tovi::CdPromptOnDemand cdPrompt;
    tovi::platform::QtBusySign busy;
    tovi::PlayServices play{env, programs, processes, processWait, drives, sleeper, cdPrompt, busy};
    // An Auto-mode play that goes on past its program can be ended by the user.
    tovi::StillPlayingWindow stillPlaying;
    play.stillPlaying = &stillPlaying;
    // A CD game plays from its disc image, attached for the play; one can be picked when its
    // drive is missing.
    tovi::platform::LinuxDiscImages images;
    play.images = &images;
    tovi::platform::QtFileChooser chooser;
    play.chooser = &chooser;

    // The dialogs choose files, check drives and open documents with the desktop.
    tovi::platform::QtDesktopOpener opener;
    tovi::DialogServices dialogs{chooser, drives, opener};

    // A second start asks the launcher already running to come to the front, through a socket
    // in the user's runtime folder.
    tovi::ToviApp tovi(env, executable, &play, &dialogs,
                       environment.Get("XDG_RUNTIME_DIR").value_or(""));
    tovi::TerminationSignals endOfSession([&tovi] { tovi.EndSession(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &tovi,
                     [&tovi](QSessionManager&) { tovi.EndSession(); });
    // Every text laid out from here on (the first message may come from the lock or the
    // catalogue) finds the fonts' configuration read, never reading it beside the thread.
    fonts.Wait();
    if (!tovi.Start()) return 1;
    return tovi.Exec();
}
