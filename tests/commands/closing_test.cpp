// Ending the launcher while an Auto-mode play waits: the exit command, closing the frame and
// the end of the session are refused with a message, the catalogue is saved all the same, and
// once the game has ended the launcher closes the normal way.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <csignal>

#include "launcher/shell/termination_signals.h"
#include "launcher/shell/tovi_app.h"
#include "launcher/view/game_button.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

class Closing : public CommandHarness {};

TEST_F(Closing, TheSessionsEndDuringAnAutoWaitIsRefusedSavesAndThePlayIsStillRecorded) {
    WriteGame("sleep 1");
    WriteCatalogue(folder, {{0, 0, "ゲームA", "", {60}}});
    ToviApp app(env.services, folder.Executable(), &services);
    TerminationSignals endOfSession([&app] { app.EndSession(); });
    ASSERT_TRUE(endOfSession.Active());
    ASSERT_TRUE(app.Start());
    LauncherWindow* appWindow = app.Window();
    // Shows whether the catalogue was saved.
    app.Document()->Catalogue().SetGroupName(7, J("保存確認"));

    bool seen = false, stillWaiting = false;
    During(
        [&] {
            ASSERT_TRUE(appWindow->PlayInProgress());
            ASSERT_EQ(std::raise(SIGTERM), 0);
            QTest::qWait(100);
            EXPECT_EQ(env.prompter.Take(),
                      std::vector<std::string>{
                          "ゲームがまだ実行中です．\nゲームを終了してから閉じてください．"});
            EXPECT_NE(ReadFile(folder / "Tovi.ini").find(J("@保存確認\n")), std::string::npos);
            EXPECT_NE(app.Document(), nullptr);
            EXPECT_TRUE(appWindow->isVisible());
            stillWaiting = appWindow->PlayInProgress();
        },
        seen);
    // Chosen and played.
    QWidget* button = appWindow->findChild<GameButton*>("gameButton0");
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(stillWaiting);
    EXPECT_EQ(app.Document()->Catalogue().Slot(0, 0).PlayCount(), 2) << "the play was recorded";

    // The game has ended: the launcher ends the normal way again.
    appWindow->findChild<QAction*>("exit")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.Document() == nullptr; }, 5000));
    EXPECT_TRUE(env.prompter.Take().empty());
}

}  // namespace
}  // namespace tovi::test
