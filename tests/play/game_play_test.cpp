/*
 * Drives a game slot through StartPlay, an optional WaitForGame and FinishPlay, then checks what
 * reaches the slot's log, its play count and the user's messages. The tests share the fixture's
 * slot, fake clock and prompter, except the first, which builds its own services around the real
 * clock. A log record is 66 bytes: two stamps of 21, the play's length and the running total of 10
 * each, and a play number of 4. Offsets such as 62 and 66 in the checks come from that layout.
 * Messages pile up in the prompter until Take, so each check empties it for the next.
 */
#include <cerrno>
#include <chrono>
#include <cstring>

#include "launcher/history/play_log.h"
#include "play_fixture.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;
using Steady = std::chrono::steady_clock;

constexpr const char* kTooMuch = "ゲームのやりすぎに注意しませう";
// Shown when the log already holds 999 plays, a different limit from the five plays since the load
// that kTooMuch answers.
constexpr const char* kLogFull =
    "申し訳ございません．\n\n【 テスト 】の履歴はこれ以上記録できません．";

class GamePlayTest : public PlayFixture {};

double Seconds(Steady::time_point since) {
    return std::chrono::duration<double>(Steady::now() - since).count();
}

TEST_F(GamePlayTest, AutoModeWaitsForTheGameAndRecordsTheRealDuration) {
    // The slot times its plays on the real clock here.
    platform::SystemClock clock;
    // Only the clock differs from the fixture's services, so messages still reach the fake
    // prompter.
    platform::Services real{env.files, env.prompter, env.icons, clock};
    PlayServices realServices{real, programs, processes, wait, drives, sleeper, prompt, busy};
    GamePlay timed(realServices, folder / "Tovi.play");
    GameSlot timedSlot(real);
    // The final 1 selects auto mode, in which the play waits for the game.
    timedSlot.RestoreEntry(
        SlotEntry{J("テスト"), Game("games/sleeper", "sleep 1"), {}, kNoDrive, 1});
    // With the same title and folder as the fixture's slot, this slot writes the very file that
    // Log() names.
    timedSlot.SetFolder(slot.Folder());
    timedSlot.LoadHistory();

    ASSERT_TRUE(timed.StartPlay(timedSlot, {}));
    EXPECT_TRUE(timed.InProgress());
    auto before = Steady::now();
    EXPECT_TRUE(timed.WaitForGame());
    // The game is already running when the stopwatch starts, so slightly less than its full second
    // may be left to wait.
    EXPECT_GE(Seconds(before), 0.9);
    EXPECT_EQ(timed.FinishPlay(), 1);
    EXPECT_FALSE(timed.InProgress());

    int seconds = TimeSpanHms::ToSeconds(timedSlot.Plays()[0].duration);
    EXPECT_GE(seconds, 1);
    // The upper bound leaves room for a slow machine while still catching a wildly wrong length.
    EXPECT_LE(seconds, 5);
    std::string log = ReadFile(Log());
    ASSERT_EQ(log.size(), 66u);
    EXPECT_EQ(log.substr(62), "001\n");
}

TEST_F(GamePlayTest, TheRecordRunsFromStartToFinishAndAddsUp) {
    Register(CountingGame(), kNoDrive, 0);
    env.clock.Set(2002, 5, 3, 21, 5, 9);
    ASSERT_TRUE(game.StartPlay(slot, {}));
    env.clock.Set(2002, 5, 3, 22, 15, 40);  // manual mode: the play lasts until the finish
    EXPECT_EQ(game.FinishPlay(), 1);
    env.clock.Set(2002, 5, 4, 23, 30, 0);
    ASSERT_TRUE(game.StartPlay(slot, {}));
    env.clock.Set(2002, 5, 5, 0, 30, 1);
    EXPECT_EQ(game.FinishPlay(), 2);
    // 21:05:09 to 22:15:40 gives 1:10:31. The second play crosses midnight, 23:30:00 to 0:30:01,
    // and gives 1:00:01, so the total becomes 2:10:32.
    EXPECT_EQ(ReadFile(Log()),
              "2002-05-03,021:05:09\n2002-05-03,022:15:40\n001:10:31\n001:10:31\n001\n"
              "2002-05-04,023:30:00\n2002-05-05,000:30:01\n001:00:01\n002:10:32\n002\n");
}

TEST_F(GamePlayTest, TheSixthPlaySinceTheLoadIsRefusedAndStartsNothing) {
    Register(CountingGame());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(PlayOnce()) << i;
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(), (Texts{kTooMuch}));
    EXPECT_EQ(Runs(), 5);
    EXPECT_EQ(slot.PlayCount(), 5);
    EXPECT_EQ(ReadFile(Log()).size(), 5 * 66u);
    // Emptying the history makes room again.
    env.prompter.Answer({true});
    // The answer has to be queued beforehand, because InitHistory asks before it empties anything.
    // Numbering then starts again at 001.
    ASSERT_TRUE(slot.InitHistory());
    EXPECT_EQ(env.prompter.Take(), (Texts{"【 テスト 】 の履歴を初期化してよろしいですか？"}));
    EXPECT_TRUE(PlayOnce());
    EXPECT_EQ(ReadFile(Log()).substr(62), "001\n");
}

TEST_F(GamePlayTest, AFullLogRefusesTheStartWithTheRecordingMessage) {
    std::string plays;
    // The play number has three digits, so 999 is the last one that fits.
    for (int i = 1; i <= 999; ++i) plays += play_log::FormatRecord(PlayRecord{}, i);
    WriteFile(Log(), plays);
    // The slot learns of plays written behind its back only by loading again. These 999 do not use
    // up the five allowed since the load, or the refusal would be kTooMuch.
    slot.LoadHistory();
    ASSERT_EQ(slot.PlayCount(), 999);
    Register(CountingGame());
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(), (Texts{kLogFull}));
    EXPECT_EQ(Runs(), 0);
}

// The stamps are the calendar's; the length is what the steady clock measured.
struct ClockCase {
    const char* name;
    void (*during)(platform::FakeClock&);
    const char* endStamp;
    // Holds the rest of the record after the end stamp, without its last newline: length, running
    // total and play number.
    const char* duration;
};

class PlayAcrossTheClock : public GamePlayTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(PlayAcrossTheClock, RecordsTheMeasuredSpanAndTheTotalNeverFalls) {
    // One earlier play of ten minutes, so that the new total has something to add to.
    WriteFile(Log(), "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n");
    slot.LoadHistory();
    Register(CountingGame());
    env.clock.Set(2024, 10, 27, 2, 50, 0);
    // The clock moves after the wait for the game and before the finish takes its end stamp.
    wait.AfterEachWait([&] { GetParam().during(env.clock); });
    ASSERT_TRUE(PlayOnce());
    std::string log = ReadFile(Log());
    // The first 66 bytes are the earlier play's record.
    EXPECT_EQ(log.substr(66), std::string("2024-10-27,002:50:00\n") + GetParam().endStamp + "\n" +
                                  GetParam().duration + "\n");
    EXPECT_GE(TimeSpanHms::ToSeconds(slot.Plays()[1].runningTotal),
              TimeSpanHms::ToSeconds(slot.Plays()[0].runningTotal));
}

INSTANTIATE_TEST_SUITE_P(Changes, PlayAcrossTheClock,
                         testing::Values(
                             // Daylight saving ends: after 20 minutes the clock goes back an hour.
                             ClockCase{"ClockSetBackAnHour",
                                       [](platform::FakeClock& c) {
                                           c.Set(2024, 10, 27, 3, 10, 0);
                                           // ChangeCalendar moves the date and time but adds no
                                           // playing time, whereas Set adds the time it covers.
                                           // Here 2:50 to 3:10 is 20 minutes and 2:10 to 2:40 is
                                           // 30, so the length is 50 minutes although the end
                                           // stamp lies before the start.
                                           c.ChangeCalendar(2024, 10, 27, 2, 10, 0);
                                           c.Set(2024, 10, 27, 2, 40, 0);
                                       },
                                       "2024-10-27,002:40:00", "000:50:00\n001:00:00\n002"},
                             // Ten minutes of play, a night of sleep, five minutes more.
                             ClockCase{"ANightOfSleep",
                                       [](platform::FakeClock& c) {
                                           c.Set(2024, 10, 27, 3, 0, 0);
                                           // The jump from 3:00 to 9:00 counts for nothing: 10
                                           // minutes before it and 5 after make 15, and the
                                           // earlier 10 bring the total to 25.
                                           c.ChangeCalendar(2024, 10, 27, 9, 0, 0);
                                           c.Set(2024, 10, 27, 9, 5, 0);
                                       },
                                       "2024-10-27,009:05:00", "000:15:00\n000:25:00\n002"}),
                         [](const testing::TestParamInfo<ClockCase>& c) {
                             // GoogleTest accepts only letters, digits and underscores here, hence
                             // names without blanks.
                             return std::string(c.param.name);
                         });

TEST_F(GamePlayTest, APlayWhoseLogIsGoneIsNotCountedAndSaysSo) {
    Register(CountingGame());
    std::remove(Log().c_str());
    // The play itself still succeeds; the lost record shows only in the count and the message.
    EXPECT_TRUE(PlayOnce());
    EXPECT_EQ(slot.PlayCount(), 0);
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"申し訳ございません．\n\n【 テスト 】の履歴の記録に失敗しました."}));
}

// A start that fails says which program and why, in the system's words, below the apology.
TEST_F(GamePlayTest, AFailedStartRecordsNothing) {
    Game("games/plain", "exit 0");
    chmod((folder / "games/plain").c_str(), 0644);
    // Marked as a program, but neither a binary nor a script: the system refuses to run it.
    WriteFile(folder / "games/garbage", std::string("\x01\x02garbage\n"));
    // With the execute bit set the refusal is about the file's content, ENOEXEC, and not its
    // permissions, EACCES as for games/plain.
    chmod((folder / "games/garbage").c_str(), 0755);
    const struct {
        const char* text;
        // The path the message must name: a relative text is completed from the program folder,
        // and arguments such as -x are left out.
        std::string program;
        int error;
    } cases[] = {
        {"games/missing", folder / "games/missing", ENOENT},
        {"missing", folder / "missing", ENOENT},
        {"/no/such/folder/run", "/no/such/folder/run", ENOENT},
        {"games/plain -x", folder / "games/plain", EACCES},
        {"games", folder / "games", EISDIR},
        {"games/garbage", folder / "games/garbage", ENOEXEC},
    };
    for (const auto& c : cases) {
        Register(c.text);
        EXPECT_FALSE(game.StartPlay(slot, {})) << c.text;
        EXPECT_FALSE(game.InProgress());
        EXPECT_EQ(env.prompter.Take(), (Texts{std::string(kStartFailed) + "\n\n" + c.program +
                                              "\n" + std::strerror(c.error)}))
            << c.text;
    }
    // An empty program text is refused silently, unlike the cases above.
    Register("");
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(game.FinishPlay(), 0);  // nothing was started, nothing is recorded
    EXPECT_EQ(slot.PlayCount(), 0);
    EXPECT_EQ(ReadFile(Log()), "");
}

}  // namespace
}  // namespace tovi::test
