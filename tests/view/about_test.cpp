// The about box, and Qt's own texts in Japanese.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "launcher/res/about_box.h"
#include "launcher/res/app_icon.h"
#include "launcher/shell/tovi_app.h"
#include "launcher/view/launcher_window.h"
#include "platform/qt/about_dialog.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {
namespace {

enum class AboutClose { Ok, Escape };

class AboutBox : public ::testing::TestWithParam<AboutClose> {
protected:
    TempFolder folder;
    TestEnv env;
};

TEST_P(AboutBox, OpensFromTheHelpMenuAndClosesWithOkOrEscape) {
    ToviApp app(env.services, folder.Executable());
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(
        env.prompter.Take(),
        std::vector<std::string>{"[Tovi.ini]が見つかりません．\n\nメニューの初期化を行います."});
    bool seen = false;
    QStringList texts;
    QTimer::singleShot(100, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = true;
        EXPECT_EQ(box->windowTitle(), "Tovi のﾊﾞｰｼﾞｮﾝ情報");
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts << label->text();
        QPushButton* ok = box->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        if (GetParam() == AboutClose::Ok)
            ok->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    // Whatever happens, no modal box outlives the test.
    QTimer::singleShot(3000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    app.Window()->findChild<QAction*>("about")->trigger();
    EXPECT_TRUE(seen) << "no about box appeared";
    EXPECT_TRUE(texts.contains("Tovi Version 1.25"));
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBox, ::testing::Values(AboutClose::Ok, AboutClose::Escape),
                         [](const auto& test) {
                             return test.param == AboutClose::Ok ? "Ok" : "Escape";
                         });

// The icon drawn for the program, in every size the build makes of it, is the window's and the
// about box's.
TEST(AppIcon, ComesInEverySizeAndIsTheWindowsAndTheAboutBoxs) {
    const QList<QSize> sizes{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                             {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QList<QSize> available = res::AppIcon().availableSizes();
    std::sort(available.begin(), available.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(available, sizes);

    TempFolder folder;
    TestEnv env;
    ToviApp app(env.services, folder.Executable());
    ASSERT_TRUE(app.Start());
    env.prompter.Take();
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes().size(), sizes.size());

    platform::AboutDialog about(res::LauncherAboutBox());
    QImage shown;
    for (QLabel* label : about.findChildren<QLabel*>())
        if (!label->pixmap().isNull()) shown = label->pixmap().toImage();
    EXPECT_EQ(shown, res::AppIcon().pixmap(32, 32).toImage());
}

TEST(JapaneseTexts, StandardMessageBoxButtonsReadInJapanese) {
    QMessageBox box(QMessageBox::NoIcon, "Tovi", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains("はい"))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains("いいえ"));
}

}  // namespace
}  // namespace tovi::test
