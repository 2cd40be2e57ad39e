// The "プレイ続行中" window of an Auto-mode play whose program has ended while the rest of the
// play goes on: on real widgets offscreen, with the play's processes real.

#include "launcher/play/qt/still_playing_window.h"

#include <signal.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <thread>

#include "launcher/play/qt/event_loop_process_wait.h"
#include "play_fixture.h"

namespace tovi::test {
namespace {

class StillPlayingWindowTest : public PlayFixture {
protected:
    StillPlayingWindowTest() {
        windowServices.stillPlaying = &window;
        env.clock.Set(2024, 10, 27, 2, 50, 0);
    }
    // Acts on the window once it is up, as the user would; true once it was there.
    void WhenUp(std::function<void(QDialog&)> act) {
        QTimer::singleShot(300, &timers_, [this, act] {
            auto* up = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            seen = up != nullptr;
            if (up) act(*up);
        });
    }
    // A program that leaves `rest` running and ends at once; the pid left is in "child".
    void LeavesBehind(const std::string& rest) {
        Register(Game("games/launcher",
                      rest + " >/dev/null 2>&1 &\necho $! > '" + (folder / "child") + "'\nexit 0"));
    }
    pid_t Child() { return static_cast<pid_t>(std::atoi(ReadFile(folder / "child").c_str())); }

    EventLoopProcessWait loopWait;
    StillPlayingWindow window;
    PlayServices windowServices{env.services, programs, processes, loopWait,
                                drives,       sleeper,  prompt,    busy};
    GamePlay play{windowServices, folder / "Tovi.play"};
    bool seen = false;

private:
    QObject timers_;  // a timer left by a test that failed early goes with the test
};

TEST_F(StillPlayingWindowTest, ComesUpWithoutTheFocusAndItsButtonRecordsThePlayUpToThePress) {
    LeavesBehind("sleep 30");
    bool quiet = false, onTop = true;
    WhenUp([&](QDialog& up) {
        EXPECT_EQ(up.windowTitle(), QString::fromUtf8("プレイ続行中"));
        EXPECT_FALSE(up.windowFlags() & Qt::WindowCloseButtonHint);
        // What the window system is asked: to map it without giving it the focus, and to keep
        // it in the stack where it opens. (Offscreen, every window shown is made active, so the
        // focus itself cannot be seen here.)
        quiet = up.testAttribute(Qt::WA_ShowWithoutActivating);
        onTop = up.windowFlags() & Qt::WindowStaysOnTopHint;
        QPushButton* button = up.findChild<QPushButton*>();
        EXPECT_EQ(button->text(), QString::fromUtf8("【 ゲ ー ム 終 了 】"));
        env.clock.Set(2024, 10, 27, 3, 20, 5);
        button->click();
    });
    ASSERT_TRUE(play.StartPlay(slot, {}));
    // The keeper the journal names (its steady clock is this test's, so it is not read whole).
    std::string journal = ReadFile(folder / "Tovi.play");
    ASSERT_NE(journal.find("\nkeeper "), std::string::npos);
    pid_t keeper = std::atoi(journal.c_str() + journal.find("\nkeeper ") + 8);
    EXPECT_TRUE(play.WaitForGame());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(quiet);
    EXPECT_FALSE(onTop);
    EXPECT_EQ(play.FinishPlay(), 1);
    EXPECT_EQ(ReadFile(Log()),
              "2024-10-27,002:50:00\n2024-10-27,003:20:05\n000:30:05\n000:30:05\n001\n");
    // What the game left runs on, no longer timed; the test ends it by its pid, and its keeper
    // is then reaped from the event loop: gone, not a zombie.
    pid_t child = Child();
    ASSERT_GT(child, 0);
    EXPECT_EQ(kill(child, 0), 0);
    kill(child, SIGKILL);
    EXPECT_TRUE(
        QTest::qWaitFor([keeper] { return kill(keeper, 0) == -1 && errno == ESRCH; }, 5000));
}

TEST_F(StillPlayingWindowTest, ClosesByItselfWhenTheLastProcessOfThePlayEnds) {
    LeavesBehind("sleep 1");
    bool visible = false;
    WhenUp([&](QDialog& up) { visible = up.isVisible(); });  // nobody presses the button
    ASSERT_TRUE(play.StartPlay(slot, {}));
    EXPECT_TRUE(play.WaitForGame());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(visible);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(play.FinishPlay(), 1);
}

}  // namespace
}  // namespace tovi::test
