// Ending the launcher while an Auto-mode play waits: the exit command, closing the frame and
// the end of the session are refused with a message, the catalogue is saved all the same, and
// once the game has ended the launcher closes the normal way.

#include <gtest/gtest.h>

#include <QTest>
#include <csignal>

#include "launcher/res/command_ids.h"
#include "launcher/shell/termination_signals.h"
#include "launcher/shell/tovi_app.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

class Closing : public CommandHarness {};

TEST_F(Closing, TheSessionsEndDuringAnAutoWaitIsRefusedSavesAndThePlayIsStillRecorded) {
    WriteGame("sleep 1");
    WriteCatalogue(folder, {{0, 0, "ゲームA", "", {60}}});
    ToviApp app(env.services, folder.Executable(), &services);
    TerminationSignals endOfSession([&app] { app.OnTerminationRequest(); });
    ASSERT_TRUE(endOfSession.Active());
    ASSERT_TRUE(app.InitInstance());
    ToviView* appView = app.View();
    app.Document()->SetGroupName(7, J("保存確認"));  // shows whether the catalogue was saved

    bool seen = false, stillWaiting = false;
    During(
        [&] {
            ASSERT_TRUE(appView->InAutoWait());
            ASSERT_EQ(std::raise(SIGTERM), 0);
            QTest::qWait(100);
            EXPECT_EQ(env.prompter.Take(),
                      std::vector<std::string>{
                          "ゲームがまだ実行中です．\nゲームを終了してから閉じてください．"});
            EXPECT_NE(ReadFile(folder / "Tovi.ini").find(J("@保存確認\n")), std::string::npos);
            EXPECT_NE(app.Document(), nullptr);
            EXPECT_TRUE(app.Frame()->isVisible());
            stillWaiting = appView->InAutoWait();
        },
        seen);
    appView->OnCommand(res::ID_GAME_PLAY);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(stillWaiting);
    EXPECT_EQ(app.Document()->Slot(0, 0).PlayCount(), 2) << "the play was recorded";

    // The game has ended: the launcher ends the normal way again.
    app.Frame()->FindCommand(res::ID_APP_EXIT)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.Document() == nullptr; }, 5000));
    EXPECT_TRUE(env.prompter.Take().empty());
}

}  // namespace
}  // namespace tovi::test
