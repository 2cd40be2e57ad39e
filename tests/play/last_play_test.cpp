// A play that outlives its launcher: the launcher (a child process of the test running the real
// play code) is killed during the play, and the next launcher finds the play in the journal.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "launcher/history/play_log.h"
#include "play_fixture.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;

class LastPlay : public PlayFixture {
protected:
    LastPlay() { MakeDir(folder / "games"); }

    std::string Journal() const { return folder / "Tovi.play"; }
    // The slot of the play, found the way the document finds it.
    GameSlot& SlotAt(int, int) { return realSlot; }
    GamePlay::LastPlay TakeUp() {
        return next.TakeUpLastPlay([this](int g, int s) -> GameSlot& { return SlotAt(g, s); });
    }
    // A launcher that starts the game in slot 3 of group 1 and is killed during the play.
    void LauncherKilledDuringThePlay(const std::string& program, int mode) {
        realSlot.RestoreEntry(SlotEntry{J("テスト"), program, {}, kNoDrive, mode});
        realSlot.SetFolder(folder / "グループ");
        realSlot.LoadHistory();
        pid_t launcher = fork();
        if (launcher == 0) {
            GamePlay dying(realServices, Journal());
            if (!dying.StartPlay(realSlot, PlaySite{1, 3})) _exit(1);
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the launcher could not start the game";
    }
    // Waits up to five seconds for the journal to hold the game's end.
    bool EndNoted() const {
        for (int i = 0; i < 100; ++i) {
            if (Exists(Journal()) && ReadFile(Journal()).find("\nended ") != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // A game that runs until the file "go" appears, then notes its end.
    std::string GameUntilGo() {
        return Game("games/held", "while [ ! -e '" + (folder / "go") + "' ]; do sleep 0.05; done");
    }

    // The launchers here time plays on the real clock, which the keeper reads too.
    platform::SystemClock clock;
    platform::Services real{env.files, env.prompter, env.icons, clock};
    PlayServices realServices{real, programs, processes, wait, drives, sleeper, prompt, busy};
    GameSlot realSlot{real};
    GamePlay next{realServices, Journal()};
};

class KilledLauncher : public LastPlay, public testing::WithParamInterface<int> {};

TEST_P(KilledLauncher, ThePlayIsRecordedOnceAtTheNextStartWithTheGamesRealEnd) {
    LauncherKilledDuringThePlay(Game("games/second", "sleep 1"), GetParam());
    ASSERT_TRUE(EndNoted());
    auto journal = ParseJournal(ReadFile(Journal()));
    ASSERT_TRUE(journal && journal->end);
    EXPECT_EQ(journal->group, 1);
    EXPECT_EQ(journal->slot, 3);

    realSlot.LoadHistory();  // the next launcher's load
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    ASSERT_EQ(realSlot.PlayCount(), 1);
    const PlayRecord& play = realSlot.Plays()[0];
    EXPECT_EQ(play.start, journal->start);
    EXPECT_EQ(play.end, DateTimeStamp::FromCalendar(clock.LocalAt(journal->end->realtimeSeconds)));
    int seconds = TimeSpanHms::ToSeconds(play.duration);
    EXPECT_GE(seconds, 1);
    EXPECT_LE(seconds, 3);
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
    EXPECT_FALSE(Exists(Journal()));
    Texts said = env.prompter.Take();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("前回の【 テスト 】のプレイ（", 0), 0u) << said[0];

    // Once: a later start finds nothing more to record.
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
}

INSTANTIATE_TEST_SUITE_P(Modes, KilledLauncher, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& c) {
                             return c.param ? "Auto" : "Manual";
                         });

TEST_F(LastPlay, AGameStillRunningIsTakenUpAndRecordedWhenItEnds) {
    LauncherKilledDuringThePlay(GameUntilGo(), 1);
    realSlot.LoadHistory();
    ASSERT_EQ(TakeUp(), GamePlay::LastPlay::Running);
    EXPECT_TRUE(next.InProgress());
    EXPECT_EQ(next.PlayedSite().group, 1);
    EXPECT_EQ(next.PlayedSite().slot, 3);
    EXPECT_TRUE(next.ResumedWaitsForGame());
    WriteFile(folder / "go", "");
    EXPECT_TRUE(next.WaitForGame());
    EXPECT_EQ(next.FinishPlay(), 1);
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
    EXPECT_FALSE(Exists(Journal()));
    EXPECT_TRUE(env.prompter.Take().empty());
}

// A journal as a launcher leaves it, with the game given.
std::string JournalOf(const GameSlot& slot, const std::string& game) {
    PlayJournal j;
    j.group = 1;
    j.slot = 3;
    j.title = slot.Title();
    j.logPath = slot.LogPath().value_or("");
    j.start = DateTimeStamp{2, 50, 0, 2024, 10, 27, 0};
    j.waitsForGame = true;
    return FormatJournalHead(j) + game;
}

TEST_F(LastPlay, NoEndAndNoGameLeftIsToldAndNothingIsRecorded) {
    realSlot.RestoreEntry(SlotEntry{J("テスト"), "/g/run", {}, kNoDrive, 1});
    realSlot.SetFolder(folder / "グループ");
    realSlot.LoadHistory();
    // The identity of a process that has ended long ago (pid 1 did not start at tick 1).
    std::string bootId = ReadFile("/proc/sys/kernel/random/boot_id");
    bootId.pop_back();
    WriteFile(Journal(), JournalOf(realSlot, FormatJournalGame({1, 1, bootId})));
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"申し訳ございません．\n\n前回の【 テスト 】のプレイ（2024-10-27 02:50:00 "
                     "開始）は，終了した時刻が分からないため記録できませんでした．"}));
    EXPECT_EQ(realSlot.PlayCount(), 0);
    EXPECT_EQ(ReadFile(Log()), "");
    EXPECT_FALSE(Exists(Journal()));
}

TEST_F(LastPlay, AJournalWhoseSlotNowHoldsAnotherGameRecordsNothing) {
    realSlot.RestoreEntry(SlotEntry{J("テスト"), "/g/run", {}, kNoDrive, 1});
    realSlot.SetFolder(folder / "グループ");
    std::string journal =
        JournalOf(realSlot, "") +
        platform::FormatKeeperNote(
            {{77, 1, "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"}, 1730001000, 200000000000});
    WriteFile(Journal(), journal);
    realSlot.RestoreEntry(SlotEntry{J("別のゲーム"), "/g/other", {}, kNoDrive, 1});
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"申し訳ございません．\n\n前回の【 テスト 】のプレイ（2024-10-27 02:50:00 "
                     "開始）は，そのゲームの登録が変わっているため記録できませんでした．"}));
    EXPECT_FALSE(Exists(Journal()));
    EXPECT_FALSE(Exists(folder / "グループ/別のゲーム.Log"));
}

TEST_F(LastPlay, AGarbageJournalIsSetAsideAndNeverReadAsAPlay) {
    WriteFile(Journal(), "not a journal\n");
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"前回のプレイの記録 [Tovi.play] が読めないため，[Tovi.play.bad] "
                     "として残しました．"}));
    EXPECT_FALSE(Exists(Journal()));
    EXPECT_EQ(ReadFile(Journal() + ".bad"), "not a journal\n");
}

TEST_F(LastPlay, APlayInProgressHasItsJournalAndAnEndedOneNone) {
    Register(GameUntilGo());
    ASSERT_TRUE(game.StartPlay(slot, PlaySite{1, 3}));
    auto journal = ParseJournal(ReadFile(Journal()));
    ASSERT_TRUE(journal && journal->game);
    EXPECT_EQ(journal->title, J("テスト"));
    EXPECT_EQ(journal->logPath, Log());
    EXPECT_TRUE(journal->waitsForGame);
    WriteFile(folder / "go", "");
    game.WaitForGame();
    game.FinishPlay();
    EXPECT_FALSE(Exists(Journal()));
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
}

}  // namespace
}  // namespace tovi::test
