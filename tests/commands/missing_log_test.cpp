// Logs that are not there: a catalogue brought without its group folders gets them and empty
// logs at its first start, so its plays are kept; a play whose record cannot be appended is not
// counted, and the figures and the plays left for the run stay as they were.

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

using Texts = std::vector<std::string>;

Texts NotLoaded(const std::string& title) {
    return {"申し訳ございません．\n\n【 " + title + " 】 プレイ回数のロードに失敗しました．",
            "申し訳ございません．\n\n【 " + title + " 】の履歴ロードに失敗しました．"};
}

class MissingLog : public CommandHarness {
protected:
    std::string LogA() const { return folder / (GroupName(0) + "/ゲームA.Log"); }
    // A click on the chosen game plays it.
    void Play() { Click(0); }
};

TEST_F(MissingLog, ACatalogueWithoutItsGroupFoldersGetsThemAndKeepsItsPlays) {
    WriteGame("exit 0");
    WriteCatalogue(folder, {{0, 0, "ゲームA", "", {}}, {1, 3, "ゲームB", "", {}}});
    std::filesystem::remove_all(folder / GroupName(0));
    std::filesystem::remove_all(folder / GroupName(1));
    Build();
    Texts said = NotLoaded("ゲームA");
    for (const std::string& text : NotLoaded("ゲームB")) said.push_back(text);
    EXPECT_EQ(env.prompter.Take(), said);
    EXPECT_EQ(ReadFile(LogA()), "");
    EXPECT_EQ(ReadFile(folder / (GroupName(1) + "/ゲームB.Log")), "");

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    env.clock.Set(2024, 5, 1, 10, 0, 0);
    Click(0);
    Play();
    EXPECT_EQ(Runs(), 1);
    EXPECT_TRUE(env.prompter.Take().empty()) << "the play is recorded";
    EXPECT_EQ(Statistics()[3], "  1");
    EXPECT_EQ(ReadFile(LogA()).substr(62), "001\n");

    // The next start is quiet and finds the play.
    window.reset();
    Build();
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(Slot(0, 0).PlayCount(), 1);
}

TEST_F(MissingLog, APlayNotRecordedIsNotCountedAndLeavesTheRunsPlays) {
    WriteGame("exit 0");
    Open({{0, 0, "ゲームA", "", {60}}});
    env.clock.Set(2024, 5, 1, 10, 0, 0);
    Click(0);
    const QStringList figures = Statistics();
    const QStringList rows = Rows();
    std::string log = ReadFile(LogA());

    std::remove(LogA().c_str());  // gone while the launcher runs
    Play();
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(env.prompter.Take(),
              Texts{"申し訳ございません．\n\n【 ゲームA 】の履歴の記録に失敗しました."});
    EXPECT_EQ(Statistics(), figures);
    EXPECT_EQ(Rows(), rows);
    EXPECT_FALSE(Exists(LogA())) << "an append never makes the log";

    // The log back, the run's five plays are all still there, each numbered after the log's.
    WriteFile(LogA(), log);
    for (int n = 2; n <= 6; ++n) {
        Play();
        std::string now = ReadFile(LogA());
        EXPECT_EQ(now.substr(now.size() - 4), "00" + std::to_string(n) + "\n");
    }
    EXPECT_EQ(Statistics()[3], "  6");
    EXPECT_TRUE(env.prompter.Take().empty());
    Play();
    EXPECT_EQ(env.prompter.Take(), Texts{"ゲームのやりすぎに注意しませう"});
    EXPECT_EQ(Runs(), 6);
}

}  // namespace
}  // namespace tovi::test
