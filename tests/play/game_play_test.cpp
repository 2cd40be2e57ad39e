#include <chrono>

#include "play_fixture.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;
using Steady = std::chrono::steady_clock;

constexpr const char* kTooMuch = "ゲームのやりすぎに注意しませう";
constexpr const char* kLogFull =
    "申し訳ございません．\n\n【 テスト 】の履歴はこれ以上記録できません．";

class GamePlayTest : public PlayFixture {};

double Seconds(Steady::time_point since) {
    return std::chrono::duration<double>(Steady::now() - since).count();
}

TEST_F(GamePlayTest, AutoModeWaitsForTheGameAndRecordsTheRealDuration) {
    platform::SystemClock clock;
    platform::Services real{env.files, env.prompter, env.icons, clock};
    PlayServices realServices{real, processes, wait, cd, sleeper, prompt};
    GamePlay timed(realServices);
    slot.m_szExePath = Game("games/sleeper", "sleep 1");

    ASSERT_NE(timed.StartPlay(slot), 0);
    EXPECT_TRUE(timed.InProgress());
    auto before = Steady::now();
    EXPECT_EQ(timed.WaitForGame(), 1);
    EXPECT_GE(Seconds(before), 0.9);
    EXPECT_EQ(timed.FinishPlay(), 1);
    EXPECT_FALSE(timed.InProgress());

    int seconds = TimeSpanHms::ToSeconds(slot.m_history[0].duration);
    EXPECT_GE(seconds, 1);
    EXPECT_LE(seconds, 5);
    std::string log = ReadFile(Log());
    ASSERT_EQ(log.size(), 66u);
    EXPECT_EQ(log.substr(62), "001\n");
    EXPECT_TRUE(env.prompter.texts.empty());
}

TEST_F(GamePlayTest, AutoModeRecordsAboutNothingForAGameThatHandsOverToAChild) {
    slot.m_szExePath = Game("games/starter", "sleep 1 >/dev/null 2>&1 &\nexit 0");
    ASSERT_NE(game.StartPlay(slot), 0);
    auto before = Steady::now();
    EXPECT_EQ(game.WaitForGame(), 1);
    EXPECT_LT(Seconds(before), 0.9);  // the child is not waited for
    game.FinishPlay();
    EXPECT_EQ(slot.m_history[0].duration, (TimeSpanHms{0, 0, 0}));
}

TEST_F(GamePlayTest, TheRecordRunsFromStartToFinishAndAddsUp) {
    slot.m_nMode = 0;
    slot.m_szExePath = CountingGame();
    env.clock.Set(2002, 5, 3, 21, 5, 9);
    ASSERT_NE(game.StartPlay(slot), 0);
    env.clock.Set(2002, 5, 3, 22, 15, 40);  // manual mode: the play lasts until the finish
    EXPECT_EQ(game.FinishPlay(), 1);
    env.clock.Set(2002, 5, 4, 23, 30, 0);
    ASSERT_NE(game.StartPlay(slot), 0);
    env.clock.Set(2002, 5, 5, 0, 30, 1);
    EXPECT_EQ(game.FinishPlay(), 2);
    EXPECT_EQ(ReadFile(Log()),
              "2002-05-03,021:05:09\n2002-05-03,022:15:40\n001:10:31\n001:10:31\n001\n"
              "2002-05-04,023:30:00\n2002-05-05,000:30:01\n001:00:01\n002:10:32\n002\n");
}

TEST_F(GamePlayTest, TheSixthPlaySinceTheLoadIsRefusedAndStartsNothing) {
    slot.m_szExePath = CountingGame();
    for (int i = 0; i < 5; ++i) ASSERT_NE(PlayOnce(), 0) << i;
    EXPECT_EQ(game.StartPlay(slot), 0);
    EXPECT_EQ(env.prompter.texts, (Texts{kTooMuch}));
    EXPECT_EQ(Runs(), 5);
    EXPECT_EQ(slot.m_nPlayCount, 5);
    EXPECT_EQ(ReadFile(Log()).size(), 5 * 66u);
    // Emptying the history makes room again.
    env.prompter.Answer({true});
    ASSERT_EQ(slot.InitHistory(), 1);
    EXPECT_NE(PlayOnce(), 0);
    EXPECT_EQ(ReadFile(Log()).substr(62), "001\n");
}

TEST_F(GamePlayTest, AFullLogRefusesTheStartWithTheRecordingMessage) {
    slot.m_szExePath = CountingGame();
    slot.m_nPlayCount = 999;
    slot.m_nCapacity = 1004;
    slot.m_history.resize(1004);
    EXPECT_EQ(game.StartPlay(slot), 0);
    EXPECT_EQ(env.prompter.texts, (Texts{kLogFull}));
    EXPECT_EQ(Runs(), 0);
}

TEST_F(GamePlayTest, APlayThatCannotBeReadBackIsNotCountedAMissingLogCountsInMemory) {
    slot.m_szExePath = CountingGame();
    ASSERT_NE(PlayOnce(), 0);
    slot.m_history[0].runningTotal = TimeSpanHms{999, 59, 0};
    wait.then = [&] { env.clock.now.tm_min += 2; };
    ASSERT_NE(game.StartPlay(slot), 0);
    game.WaitForGame();
    EXPECT_EQ(game.FinishPlay(), 1);
    EXPECT_EQ(env.prompter.texts, (Texts{kLogFull}));
    EXPECT_EQ(ReadFile(Log()).size(), 66u);

    wait.then = nullptr;
    std::remove(Log().c_str());
    EXPECT_EQ(PlayOnce(), 1);
    EXPECT_EQ(slot.m_nPlayCount, 2);
    EXPECT_EQ(env.prompter.texts.back(),
              "申し訳ございません．\n\n【 テスト 】の履歴の記録に失敗しました.");
}

TEST_F(GamePlayTest, AFailedStartRecordsNothing) {
    Game("run", "exit 0");
    Game("games/plain", "exit 0");
    chmod((dir / "games/plain").c_str(), 0644);
    for (std::string path : {"games/missing", "run", "/no/such/folder/run", "games/plain"}) {
        env.prompter.texts.clear();
        slot.m_szExePath = path;
        EXPECT_EQ(game.StartPlay(slot), 0) << path;
        EXPECT_FALSE(game.InProgress());
        EXPECT_EQ(env.prompter.texts, (Texts{kStartFailed})) << path;
    }
    slot.m_szExePath.clear();
    env.prompter.texts.clear();
    EXPECT_EQ(game.StartPlay(slot), 0);
    EXPECT_TRUE(env.prompter.texts.empty());
    EXPECT_EQ(game.FinishPlay(), 0);  // nothing was started, nothing is recorded
    EXPECT_EQ(slot.m_nPlayCount, 0);
    EXPECT_EQ(ReadFile(Log()), "");
}

}  // namespace
}  // namespace tovi::test
