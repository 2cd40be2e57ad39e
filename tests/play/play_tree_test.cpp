// An Auto-mode play is the game's whole process tree: it lasts until the last process of its
// own has ended, whatever the program started did to detach itself, and a program that ends
// while others of the play still run brings up the window in which the user may end the play.

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "play_fixture.h"

namespace tovi::test {
namespace {
using Steady = std::chrono::steady_clock;

class PlayTree : public PlayFixture {
protected:
    PlayTree() { services.stillPlaying = &stillPlaying; }
    // The pid a game wrote to the file "child".
    pid_t Child() const {
        for (int i = 0;
             i < 100 && (!Exists(folder / "child") || ReadFile(folder / "child").empty()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return static_cast<pid_t>(std::atoi(ReadFile(folder / "child").c_str()));
    }
    FakeStillPlaying stillPlaying;
};

// The real clock times these plays, as the keeper sees their ends.
class TimedPlayTree : public PlayTree {
protected:
    int PlaySeconds(const std::string& body) {
        GameSlot timed(real);
        timed.RestoreEntry(SlotEntry{J("テスト"), Game("games/tree", body), {}, kNoDrive, 1});
        timed.SetFolder(slot.Folder());
        timed.LoadHistory();
        GamePlay play(realServices, folder / "Tovi.play");
        // Taken before the start: the game's processes may already run, and the sleep count
        // down, while the start still does its own part after the keeper's report.
        auto before = Steady::now();
        EXPECT_TRUE(play.StartPlay(timed, {}));
        EXPECT_TRUE(play.WaitForGame());
        waited = std::chrono::duration<double>(Steady::now() - before).count();
        play.FinishPlay();
        return timed.PlayCount() == 1 ? TimeSpanHms::ToSeconds(timed.Plays()[0].duration) : -1;
    }
    platform::SystemClock clock;
    platform::Services real{env.files, env.prompter, env.icons, clock};
    PlayServices realServices{real, programs, processes, wait, drives, sleeper, prompt, busy};
    double waited = 0;
};

TEST_F(TimedPlayTree, AProgramThatLeavesASleepBehindAndExitsIsTimedUntilTheSleepEnds) {
    int seconds = PlaySeconds("sleep 3 &\nexit 0");
    EXPECT_GE(waited, 2.9);
    EXPECT_GE(seconds, 3);
    EXPECT_LE(seconds, 5);
}

TEST_F(TimedPlayTree, AChildThatDoubleForksIntoASessionOfItsOwnIsStillFollowed) {
    // The subshell forks the session leader and ends at once: its child is an orphan.
    int seconds = PlaySeconds("( setsid sh -c 'sleep 2' & )\nexit 0");
    EXPECT_GE(waited, 1.9);
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 4);
}

TEST_F(PlayTree, AProgramWhoseChildOutlivesItBringsUpTheWindowAndItsButtonEndsThePlay) {
    Register(Game("games/launcher",
                  "sleep 30 >/dev/null 2>&1 &\necho $! > '" + (folder / "child") + "'\nexit 0"));
    env.clock.Set(2024, 10, 27, 2, 50, 0);
    bool goesOn = false;
    stillPlaying.WhenShown([&](platform::GameProcess& play) {
        goesOn = !play.HasEnded() && play.GoesOn();
        env.clock.Set(2024, 10, 27, 3, 20, 5);  // the user presses "ゲーム終了"
        return true;
    });
    ASSERT_TRUE(game.StartPlay(slot, {}));
    EXPECT_TRUE(game.WaitForGame());
    EXPECT_EQ(stillPlaying.Shown(), 1);
    EXPECT_TRUE(goesOn);
    EXPECT_EQ(game.FinishPlay(), 1);
    EXPECT_EQ(ReadFile(Log()),
              "2024-10-27,002:50:00\n2024-10-27,003:20:05\n000:30:05\n000:30:05\n001\n");
    // What the game left behind runs on, no longer timed, and is ended here by its pid.
    pid_t child = Child();
    ASSERT_GT(child, 0);
    EXPECT_EQ(kill(child, 0), 0);
    kill(child, SIGKILL);
}

TEST_F(PlayTree, TheWindowIsLeftWhenTheLastProcessEndsAndNeverShownForAProgramAlone) {
    stillPlaying.WhenShown([](platform::GameProcess& play) {
        // The window waits for the play's end, as it closes by itself then.
        return platform::PollProcessWait().WaitForExit(play);
    });
    Register(Game("games/launcher", "sleep 0.3 &\nexit 0"));
    ASSERT_TRUE(game.StartPlay(slot, {}));
    EXPECT_TRUE(game.WaitForGame());
    EXPECT_EQ(stillPlaying.Shown(), 1);
    game.FinishPlay();

    for (const char* alone : {"exit 0", "sleep 0.3", "sleep 0.2 && exit 3"}) {
        Register(Game("games/alone", alone));
        ASSERT_TRUE(game.StartPlay(slot, {}));
        EXPECT_TRUE(game.WaitForGame());
        game.FinishPlay();
    }
    EXPECT_EQ(stillPlaying.Shown(), 1);  // only the play that went on past its program
    EXPECT_EQ(slot.PlayCount(), 4);
}

}  // namespace
}  // namespace tovi::test
