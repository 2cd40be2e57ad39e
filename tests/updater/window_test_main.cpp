// The updater's window on real widgets without a display, in Japanese as the updater runs.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/japanese_ui.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tovi::platform::InstallJapaneseTranslations(app);
    tovi::platform::InstallJapaneseFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
