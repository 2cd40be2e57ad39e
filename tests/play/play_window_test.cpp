#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "launcher/play/qt/cd_prompt_dialog.h"
#include "launcher/play/qt/event_loop_process_wait.h"
#include "launcher/play/qt/playing_dialog.h"
#include "platform/processes/program_resolver.h"
#include "platform/qt/dialog_units.h"
#include "tests/support/keeper_path.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {

// Acts on the modal dialog once it is up; `seen` tells whether one ever appeared.
void WhenModal(std::function<void(QDialog&)> act, bool& seen) {
    QTimer::singleShot(50, [act, &seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        seen = dialog != nullptr;
        if (dialog) act(*dialog);
    });
}

QPushButton& TheButton(QDialog& d) { return *d.findChild<QPushButton*>(); }

TEST(PlayingDialogTest, OnlyItsButtonEndsThePlayNotEscapeNorClosing) {
    PlayingDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("プレイ続行中"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    bool seen = false, stillUp = false;
    WhenModal(
        [&](QDialog& d) {
            QTest::keyClick(&d, Qt::Key_Escape);
            d.close();
            stillUp = d.isVisible();
            EXPECT_EQ(TheButton(d).text(), QString::fromUtf8("【 ゲ ー ム 終 了 】"));
            EXPECT_TRUE(TheButton(d).isDefault());
            TheButton(d).click();
        },
        seen);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(stillUp);
}

// The prompt's windows now up, of its caption.
int PromptWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->windowTitle() == QString::fromUtf8("CＤセット／取り出し");
    return n;
}

// OK confirms, closing or Escape does not; the caption and close box are the prompt's.
void ExpectAnswers(CdPrompt& prompt) {
    bool seen = false;
    WhenModal(
        [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("CＤセット／取り出し"));
            EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
            TheButton(d).click();
        },
        seen);
    EXPECT_TRUE(prompt.Confirm());
    EXPECT_TRUE(seen);
    WhenModal([](QDialog& d) { d.close(); }, seen);
    EXPECT_FALSE(prompt.Confirm());
    WhenModal([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, seen);
    EXPECT_FALSE(prompt.Confirm());
    EXPECT_TRUE(seen);
}

TEST(CdPromptDialogTest, OkConfirmsClosingDoesNot) {
    CdPromptDialog dialog;
    ExpectAnswers(dialog);
}

TEST(CdPromptDialogTest, ItsCaptionIsShownWholeBesideTheTitleBarsButtons) {
    CdPromptDialog dialog;
    const int bar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    const int caption = QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle());
    EXPECT_GE(dialog.width(), caption + 2 * bar);
    // Its button stays in the middle, as the template has it.
    const QRect button = TheButton(dialog).geometry();
    EXPECT_LE(std::abs(button.center().x() - dialog.rect().center().x()), 2);
    // The play's other dialog, wide enough already, keeps its template's width.
    PlayingDialog playing;
    EXPECT_EQ(playing.width(), platform::DialogUnits(playing.font()).Size(131, 45).width());
}

TEST(CdPromptDialogTest, OnDemandTheDialogIsMadeAtItsFirstShowingAndKept) {
    int before = PromptWindows();
    CdPromptOnDemand prompt;
    EXPECT_EQ(PromptWindows(), before);
    ExpectAnswers(prompt);
    EXPECT_EQ(PromptWindows(), before + 1);
}

class EventLoopWaitTest : public testing::Test {
protected:
    std::unique_ptr<platform::GameProcess> Start(const std::string& body) {
        std::string path = folder / "game";
        test::WriteFile(path, "#!/bin/sh\n" + body + "\n");
        chmod(path.c_str(), 0755);
        auto command = programs.Resolve(path).command;
        return command ? processes.Start(*command) : nullptr;
    }
    test::TempFolder folder;
    platform::LinuxFileSystem files;
    platform::Environment environment = platform::Environment::OfProcess();
    platform::ProgramResolver programs{files, environment, folder.Path()};
    platform::LinuxProcesses processes{test::KeeperPath()};
    EventLoopProcessWait wait;
};

TEST_F(EventLoopWaitTest, EventsKeepBeingDeliveredUntilTheGameEnds) {
    auto game = Start("sleep 0.6");
    ASSERT_TRUE(game);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);
    EXPECT_TRUE(wait.WaitForExit(*game));
    EXPECT_TRUE(game->HasEnded());
    EXPECT_GE(ticks, 5);  // events kept being delivered during the wait
}

TEST_F(EventLoopWaitTest, AnEndedGameReturnsAtOnceAQuitEndsTheWaitAsFailed) {
    auto quick = Start("exit 0");
    ASSERT_TRUE(quick);
    while (!quick->HasEnded()) QTest::qWait(10);
    EXPECT_TRUE(wait.WaitForExit(*quick));

    auto slow = Start("exec >/dev/null 2>&1\nsleep 2");
    ASSERT_TRUE(slow);
    QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
    EXPECT_FALSE(wait.WaitForExit(*slow));
    EXPECT_FALSE(slow->HasEnded());
    // The quit stays pending for every later loop until the application's own loop has run;
    // it runs once here, so the tests after this one have live loops again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace
}  // namespace tovi
