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

// Records how many sizes the application icon has as each message is shown.
class IconAtMessages final : public platform::Prompter {
public:
    void Show(const std::string&) override {
        sizes.push_back(QGuiApplication::windowIcon().availableSizes().size());
    }
    bool Ask(const std::string& text) override {
        Show(text);
        return false;
    }
    std::vector<qsizetype> sizes;
};

// The icon drawn for the program, in every size the build makes of it, is the window's and the
// about box's. It is read once the window is on the screen, or before a message that comes
// first, whose frame shows it.
TEST(AppIcon, ComesInEverySizeAndIsTheWindowsTheMessagesAndTheAboutBoxs) {
    const QList<QSize> sizes{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                             {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QList<QSize> available = res::AppIcon().availableSizes();
    std::sort(available.begin(), available.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(available, sizes);

    TempFolder folder;
    TestEnv env;
    IconAtMessages messages;
    platform::Services services{env.files, messages, env.icons, env.clock};
    QGuiApplication::setWindowIcon(QIcon());
    {
        // The first start says the settings file is made, before its window.
        ToviApp first(services, folder.Executable());
        ASSERT_TRUE(first.Start());
        EXPECT_EQ(messages.sizes, std::vector<qsizetype>{sizes.size()});
    }
    QGuiApplication::setWindowIcon(QIcon());
    ToviApp app(services, folder.Executable());
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(messages.sizes.size(), 1u);  // no message this time
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.Window()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::windowIcon().availableSizes().size() == sizes.size(); }));
    EXPECT_EQ(app.Window()->windowIcon().availableSizes().size(), sizes.size());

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
