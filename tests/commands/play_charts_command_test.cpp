// The play-time pictures from the menu: opened on the chosen game, they follow the choice, a
// group switch and a play recorded while they are open.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "launcher/charts/month_chart.h"
#include "launcher/charts/play_chart_window.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

class PlayChartsCommand : public CommandHarness {
protected:
    PlayChartWindow* Charts() const {
        return static_cast<PlayChartWindow*>(window->findChild<QWidget*>("playCharts"));
    }
    std::string Heading() const { return Charts()->GameHeading()->text().toStdString(); }
    std::string GroupHeading() const { return Charts()->GroupHeading()->text().toStdString(); }
    // The plays the month picture counts, over all its months.
    int PlaysShown() const {
        int plays = 0;
        for (const MonthFigures& month : Charts()->Months()->Months()) plays += month.plays;
        return plays;
    }
};

TEST_F(PlayChartsCommand, TheWindowOpensOnTheChosenGameAndFollowsTheLauncher) {
    WriteGame("exit 0");
    Open({{0, 0, "ゲームA", "", {60}}, {0, 1, "ゲームB", "", {}}, {1, 1, "ゲームC", "", {30}}});
    Slot(0, 0).SetMode(PlayMode::Auto);
    EXPECT_EQ(Charts(), nullptr);  // nothing made before it is asked for
    Click(0);
    ASSERT_TRUE(Choose("playCharts"));
    ASSERT_NE(Charts(), nullptr);
    EXPECT_TRUE(Charts()->isVisible());
    EXPECT_FALSE(Charts()->isModal());
    EXPECT_EQ(Heading(), "【 ゲームA 】 月ごとのプレイ時間");

    Click(1);
    EXPECT_EQ(Heading(), "【 ゲームB 】 月ごとのプレイ時間");
    ClickTab(1);  // the same place in the other group, as the statistics show it
    EXPECT_EQ(Charts()->Group(), 1);
    EXPECT_EQ(Heading(), "【 ゲームC 】 月ごとのプレイ時間");
    EXPECT_EQ(GroupHeading(), "グループ【 " + GroupName(1) + " 】 ゲームごとの合計プレイ時間");

    // A play recorded while the window is open is in its pictures at once.
    ClickTab(0);
    Click(0);
    EXPECT_EQ(PlaysShown(), 1);
    Click(0);  // plays
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(Heading(), "【 ゲームA 】 月ごとのプレイ時間");
    EXPECT_EQ(PlaysShown(), 2);
    EXPECT_TRUE(Charts()->CsvButton()->isEnabled());
}

}  // namespace
}  // namespace tovi::test
