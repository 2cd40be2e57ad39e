// A play that outlives its launcher: the launcher (a child process of the test running the real
// play code) is killed during the play, and the next launcher finds the play in the journal.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "launcher/history/play_log.h"
#include "platform/keeper_common/process_stat_linux.h"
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
    // A launcher that starts the game in slot 3 of group 1 and is killed during the play; its
    // keeper started ahead of the play, or at the start.
    void LauncherKilledDuringThePlay(const std::string& program, int mode, bool ahead) {
        realSlot.RestoreEntry(SlotEntry{J("テスト"), program, {}, kNoDrive, mode});
        realSlot.SetFolder(folder / "グループ");
        realSlot.LoadHistory();
        pid_t launcher = fork();
        if (launcher == 0) {
            GamePlay dying(realServices, Journal());
            if (ahead) dying.StartKeeperAhead();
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

struct Killed {
    int mode;
    bool keeperAhead;
};

class KilledLauncher : public LastPlay, public testing::WithParamInterface<Killed> {};

// The game's own launcher starts the real program and exits at once; the play ends with that.
TEST_P(KilledLauncher, ThePlayIsRecordedOnceAtTheNextStartEndingWhenItsLastProcessEnded) {
    LauncherKilledDuringThePlay(Game("games/second", "sleep 2 &\nexit 0"), GetParam().mode,
                                GetParam().keeperAhead);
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
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 4);
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
    EXPECT_FALSE(Exists(Journal()));
    Texts said = env.prompter.Take();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("前回の【 テスト 】のプレイ（", 0), 0u) << said[0];

    // Once: a later start finds nothing more to record.
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
}

INSTANTIATE_TEST_SUITE_P(Modes, KilledLauncher,
                         testing::Values(Killed{1, false}, Killed{0, false}, Killed{1, true},
                                         Killed{0, true}),
                         [](const testing::TestParamInfo<Killed>& c) {
                             return std::string(c.param.mode ? "Auto" : "Manual") +
                                    (c.param.keeperAhead ? "KeeperAhead" : "KeeperAtTheStart");
                         });

TEST_F(LastPlay, APlayStillRunningIsTakenUpAndTheWaitEndsWithItsLastProcess) {
    // The program has long ended; what it started runs on.
    std::string held = GameUntilGo();
    LauncherKilledDuringThePlay(Game("games/launcher", "'" + held + "' &\nexit 0"), 1, true);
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

std::string BootId() {
    std::string bootId = ReadFile("/proc/sys/kernel/random/boot_id");
    bootId.pop_back();
    return bootId;
}

// A journal as a launcher leaves it, with the processes given.
std::string JournalOf(const GameSlot& slot, const std::string& processes,
                      std::int64_t steadyStart = 0) {
    PlayJournal j;
    j.group = 1;
    j.slot = 3;
    j.title = slot.Title();
    j.logPath = slot.LogPath().value_or("");
    j.start = DateTimeStamp{2, 50, 0, 2024, 10, 27, 0};
    j.steadyStart = steadyStart;
    j.waitsForGame = true;
    return FormatJournalHead(j) + processes;
}

TEST_F(LastPlay, NoEndAndNoProcessLeftIsToldAndNothingIsRecorded) {
    realSlot.RestoreEntry(SlotEntry{J("テスト"), "/g/run", {}, kNoDrive, 1});
    realSlot.SetFolder(folder / "グループ");
    realSlot.LoadHistory();
    // The identity of a process that has ended long ago (pid 1 did not start at tick 1), as the
    // keeper, and as the game of an earlier build's journal.
    platform::ProcessIdentity gone{1, 1, BootId()};
    for (const std::string& named :
         {FormatJournalKeeper(gone) + FormatJournalGame({2, 1, BootId()}),
          FormatJournalGame(gone)}) {
        WriteFile(Journal(), JournalOf(realSlot, named));
        EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
        EXPECT_EQ(env.prompter.Take(),
                  (Texts{"申し訳ございません．\n\n前回の【 テスト 】のプレイ（2024-10-27 02:50:00 "
                         "開始）は，終了した時刻が分からないため記録できませんでした．"}));
        EXPECT_EQ(realSlot.PlayCount(), 0);
        EXPECT_EQ(ReadFile(Log()), "");
        EXPECT_FALSE(Exists(Journal()));
    }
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
    ASSERT_TRUE(journal && journal->keeper && journal->game);
    EXPECT_TRUE(processes.IsOwnKeeper(*journal->keeper));
    EXPECT_EQ(journal->title, J("テスト"));
    EXPECT_EQ(journal->logPath, Log());
    EXPECT_TRUE(journal->waitsForGame);
    WriteFile(folder / "go", "");
    game.WaitForGame();
    game.FinishPlay();
    EXPECT_FALSE(Exists(Journal()));
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
}

// A process that is no keeper, started and reaped by the test, that runs until the file "go"
// appears.
class Bystander {
public:
    explicit Bystander(const std::string& folder) {
        pid_ = fork();
        if (pid_ == 0) {
            std::string go = folder + "/go";
            while (access(go.c_str(), F_OK) != 0) usleep(20000);
            _exit(0);
        }
        auto stat = platform::ReadProcessStat(pid_);
        identity_ = platform::ProcessIdentity{pid_, stat ? stat->startTicks : 0, BootId()};
    }
    ~Bystander() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    const platform::ProcessIdentity& Identity() const { return identity_; }

private:
    pid_t pid_;
    platform::ProcessIdentity identity_;
};

class Journals : public LastPlay {
protected:
    Journals() {
        realSlot.RestoreEntry(SlotEntry{J("テスト"), "/g/run", {}, kNoDrive, 1});
        realSlot.SetFolder(folder / "グループ");
        realSlot.LoadHistory();
    }
    // An end the keeper noted: 61 seconds after the journal's steady start of 1 s.
    std::string Ended(const platform::ProcessIdentity& process) const {
        return platform::FormatKeeperNote({process, 1730001000, 62'000'000'000});
    }
    std::string JournalEnded() const {
        platform::ProcessIdentity keeper{4321, 77, BootId()};
        return JournalOf(realSlot, FormatJournalKeeper(keeper) + Ended(keeper), 1'000'000'000);
    }
    const std::string kSetAside =
        "前回のプレイの記録 [Tovi.play] が読めないため，[Tovi.play.bad] として残しました．";
};

// A play the earlier build left: its journal names the game alone, and its keeper noted the
// game's end.
TEST_F(Journals, AnEarlierBuildsJournalIsTakenUpAsBefore) {
    Bystander earlierGame(folder.Path());
    WriteFile(Journal(), JournalOf(realSlot, FormatJournalGame(earlierGame.Identity()), 1));
    ASSERT_EQ(TakeUp(), GamePlay::LastPlay::Running);
    EXPECT_TRUE(next.ResumedWaitsForGame());
    WriteFile(folder / "go", "");
    EXPECT_TRUE(next.WaitForGame());
    EXPECT_EQ(next.FinishPlay(), 1);
    EXPECT_FALSE(Exists(Journal()));

    platform::ProcessIdentity ended{4321, 77, BootId()};
    WriteFile(Journal(),
              JournalOf(realSlot, FormatJournalGame(ended) + Ended(ended), 1'000'000'000));
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    ASSERT_EQ(realSlot.PlayCount(), 2);
    EXPECT_EQ(realSlot.Plays()[1].duration, (TimeSpanHms{0, 1, 1}));
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"前回の【 テスト 】のプレイ（2024-10-27 02:50:00 開始）を記録しました．"}));
}

// A forged journal naming an unrelated running process, with its real start, as the keeper.
TEST_F(Journals, AJournalWhoseKeeperIsAnotherRunningProgramIsForeign) {
    Bystander other(folder.Path());
    WriteFile(Journal(), JournalOf(realSlot, FormatJournalKeeper(other.Identity()), 1));
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_FALSE(next.InProgress());
    EXPECT_EQ(env.prompter.Take(), (Texts{kSetAside}));
    EXPECT_FALSE(Exists(Journal()));
    EXPECT_TRUE(Exists(Journal() + ".bad"));
    EXPECT_EQ(realSlot.PlayCount(), 0);
}

// The real file system, noting each removal and flush of a folder in turn.
class NotingFiles final : public platform::LinuxFileSystem {
public:
    bool Remove(const std::string& path, std::string* reason) override {
        steps.push_back("remove " + path);
        return LinuxFileSystem::Remove(path, reason);
    }
    bool FlushFolder(const std::string& path) override {
        steps.push_back("flush " + path);
        return LinuxFileSystem::FlushFolder(path);
    }
    std::vector<std::string> steps;
};

// The last run recorded the play and died before the journal was gone, or the power went and
// brought the journal back.
TEST_F(Journals, APlayAlreadyInTheLogIsNotRecordedAgainAndTheJournalGoesForGood) {
    NotingFiles files;
    platform::Services noted{files, env.prompter, env.icons, clock};
    PlayServices notedServices{noted, programs, processes, wait, drives, sleeper, prompt, busy};
    GamePlay taking(notedServices, Journal());
    auto takeUp = [&] {
        return taking.TakeUpLastPlay([this](int, int) -> GameSlot& { return realSlot; });
    };
    WriteFile(Journal(), JournalEnded());
    EXPECT_EQ(takeUp(), GamePlay::LastPlay::None);
    ASSERT_EQ(realSlot.PlayCount(), 1);
    const std::string log = ReadFile(Log());
    EXPECT_EQ(files.steps, (Texts{"remove " + Journal(), "flush " + folder.Path()}));
    env.prompter.Take();

    WriteFile(Journal(), JournalEnded());
    EXPECT_EQ(takeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(ReadFile(Log()), log);
    EXPECT_EQ(realSlot.PlayCount(), 1);
    EXPECT_FALSE(Exists(Journal()));
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"前回の【 テスト 】のプレイ（2024-10-27 02:50:00 開始）を記録しました．"}));
}

TEST_F(Journals, AJournalThatIsALinkOrLargerThanAJournalIsNeverReadAsAPlay) {
    std::string elsewhere = folder / "elsewhere.play";
    WriteFile(elsewhere, JournalEnded());
    ASSERT_EQ(symlink(elsewhere.c_str(), Journal().c_str()), 0);
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(env.prompter.Take(), (Texts{kSetAside}));
    EXPECT_EQ(realSlot.PlayCount(), 0);
    EXPECT_EQ(ReadFile(elsewhere), JournalEnded());  // the link was kept aside, not its target

    // Past the cap, with ends of earlier plays' keepers that alone would not refuse it.
    std::string earlier = Ended({99, 1, BootId()});
    std::string large = JournalEnded();
    while (large.size() <= kJournalMaxBytes) large += earlier;
    WriteFile(Journal(), large);
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(env.prompter.Take(), (Texts{kSetAside}));
    EXPECT_EQ(realSlot.PlayCount(), 0);
    EXPECT_EQ(ReadFile(Journal() + ".bad"), large);
}

TEST_F(Journals, ADamagedJournalIsKeptUnderAFreeNameWhenAFolderHoldsTheUsualOne) {
    MakeDir(Journal() + ".bad");
    WriteFile(Journal(), "damaged\n");
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"前回のプレイの記録 [Tovi.play] が読めないため，[Tovi.play.bad.1] "
                     "として残しました．"}));
    EXPECT_EQ(ReadFile(Journal() + ".bad.1"), "damaged\n");
    EXPECT_FALSE(Exists(Journal()));
    // An older damaged journal of the usual name gives way, as before.
    WriteFile(Journal() + ".bad.1", "older\n");
    WriteFile(Journal(), "again\n");
    EXPECT_EQ(TakeUp(), GamePlay::LastPlay::None);
    EXPECT_EQ(env.prompter.Take().size(), 1u);
    EXPECT_EQ(ReadFile(Journal() + ".bad.1"), "again\n");
}

TEST_F(LastPlay, FinishingAPlayTakenUpLeavesTheLauncherInTheGamesFolder) {
    LauncherKilledDuringThePlay(GameUntilGo(), 1, true);
    realSlot.LoadHistory();
    ASSERT_EQ(TakeUp(), GamePlay::LastPlay::Running);
    ASSERT_EQ(chdir("/"), 0);
    WriteFile(folder / "go", "");
    EXPECT_TRUE(next.WaitForGame());
    EXPECT_EQ(next.FinishPlay(), 1);
    char here[4096];
    ASSERT_TRUE(getcwd(here, sizeof here));
    EXPECT_EQ(std::string(here), folder / "games");
}

// A journal is made anew for each play: a file the old name shares, or a link there leads to,
// is never written.
TEST_F(LastPlay, ThePlaysJournalIsANewFileNeverOneAnotherNameLeadsTo) {
    std::string victim = folder / "victim";
    Register(CountingGame());
    for (bool hardLink : {true, false}) {
        WriteFile(victim, "kept\n");
        if (hardLink)
            ASSERT_EQ(link(victim.c_str(), Journal().c_str()), 0);
        else
            ASSERT_EQ(symlink(victim.c_str(), Journal().c_str()), 0);
        ASSERT_TRUE(game.StartPlay(slot, {}));
        EXPECT_EQ(ReadFile(victim), "kept\n");
        EXPECT_TRUE(ParseJournal(ReadFile(Journal())));
        game.WaitForGame();
        game.FinishPlay();
        EXPECT_EQ(ReadFile(victim), "kept\n");
        unlink(victim.c_str());
    }
}

}  // namespace
}  // namespace tovi::test
