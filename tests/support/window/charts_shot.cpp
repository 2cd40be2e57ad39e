// Shows the play-time window on a catalogue and writes its picture, for the README: the
// launcher's menu item is one way to open it, this program the one a script can drive.
//   charts_shot PROGRAM_FOLDER GROUP SLOT YYYY-MM-DD PICTURE.png
// The date is the day the clock shows, so the picture's months stay the same from run to run.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "launcher/charts/play_charts_on_demand.h"
#include "platform/core/environment.h"
#include "platform/core/file_system.h"
#include "platform/fake/fake_clock.h"
#include "platform/processes/program_resolver.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_icon_source.h"
#include "platform/qt/qt_prompter.h"
#include "tests/support/window/doc_played_games.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int year = 0, month = 0, day = 0;
    if (argc != 6 || std::sscanf(argv[4], "%d-%d-%d", &year, &month, &day) != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER GROUP SLOT YYYY-MM-DD PICTURE.png\n",
                     argv[0]);
        return 2;
    }
    tovi::platform::InstallJapaneseTranslations(app);
    tovi::platform::InstallJapaneseFonts();

    tovi::platform::LinuxFileSystem files;
    tovi::platform::QtPrompter prompter(QStringLiteral("Tovi"));
    const tovi::platform::Environment environment = tovi::platform::Environment::OfProcess();
    tovi::platform::ProgramResolver programs(files, environment, argv[1]);
    tovi::platform::QtIconSource icons(programs);
    tovi::platform::FakeClock clock;
    clock.Set(year, month, day, 12, 0, 0);
    tovi::platform::Services env{files, prompter, icons, clock};
    tovi::platform::QtFileChooser chooser;

    tovi::ToviDoc doc(env, std::string(argv[1]) + "/tovi");
    tovi::test::DocPlayedGames games(doc);
    tovi::PlayChartsOnDemand charts(games, env, chooser, nullptr);
    charts.Open(std::atoi(argv[2]), std::atoi(argv[3]));
    QString picture = QString::fromLocal8Bit(argv[5]);
    // Once the window has been laid out and painted on the display.
    QTimer::singleShot(1000, [&] {
        bool saved = charts.Window()->grab().save(picture, "PNG");
        if (!saved) std::fprintf(stderr, "could not write %s\n", argv[5]);
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
