// The launcher's peak memory with all 120 games shown: its window on the catalogue of a program
// folder, every group shown in turn and a game of each chosen, so every icon is loaded and a
// history of each group listed; then it prints its peak memory and ends.
//   launcher_memory PROGRAM_FOLDER/

#include <QApplication>

#include "bench/support/bench_window.h"
#include "bench/support/peak_memory.h"
#include "platform/qt/japanese_ui.h"
#include "tests/support/keeper_path.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    tovi::platform::InstallJapaneseTranslations(app);
    tovi::platform::InstallJapaneseFonts();
    tovi::bench::BenchWindow window(argv[1], tovi::test::KeeperPath());
    for (int g = 0; g < tovi::kGroupCount; ++g) {
        window.ClickTab(g);
        window.ClickButton(window.NextButton());
        tovi::bench::PaintNow();
    }
    if (window.TakeMessages() != 0) return 1;
    tovi::bench::PrintPeakMemoryAndEnd();
}
