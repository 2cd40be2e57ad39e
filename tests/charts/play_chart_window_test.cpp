/*
 * Drives the play chart window over a real document read from a catalogue on disk, with a fake
 * clock, prompter and file chooser. The fixture writes the catalogue, builds the document, wraps
 * it in DocPlayedGames and gives that to the window; the tests then tell the window of a game, a
 * group or a play and read its headings, rows, bars and tooltips back as text. A hidden window
 * puts its work off until shown, so a test that sets its own clock or log does so before OpenOn.
 * The last test covers the object that makes the window on demand.
 */
#include "launcher/charts/play_chart_window.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "launcher/charts/group_chart.h"
#include "launcher/charts/month_chart.h"
#include "launcher/charts/play_charts_on_demand.h"
#include "platform/fake/fake_file_chooser.h"
#include "platform/qt/qt_text.h"
#include "tests/support/catalogue_writer.h"
#include "tests/support/window/doc_played_games.h"

namespace tovi::test {
namespace {

// Plays of the fixture start on 1, 2, 3 ... October 2002 at 9:05:07.
const std::vector<FixtureGame> kGames = {
    {0, 0, "ドラゴンの塔", "", {600, 600, 660}},
    {0, 1, "星の海の物語", "", {3600}},
    {0, 2, "森の迷宮", "", {}},
    {0, 4, "時計塔の謎", "", {1200}},
    {1, 0, "白い砂漠", "", {7200, 60}},
    {1, 3, "青の洞窟", "", {30}},
};

class PlayChartWindowTest : public testing::Test {
protected:
    // The clock and the catalogue on disk, before the document reads them.
    bool Prepare() {
        // The bars run from a game's first play to the clock's month, so first plays in October
        // 2002 give four bars, ending with January 2003.
        env.clock.Set(2003, 1, 15, 12, 0, 0);
        WriteCatalogue(folder, kGames, {"ＲＰＧ", "アクション"});
        return true;
    }
    void OpenOn(int group, int slot) {
        window.ShowGame(group, slot);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    std::string GameHeading() const { return window.GameHeading()->text().toStdString(); }
    // Whether the month picture stands, or the message in its place.
    bool ShowsNoPlays() const {
        // The message is found by its text among the visible labels, so the window must be on
        // screen first. Either way the month picture is expected to be in the opposite state, so
        // each call also checks that the two never stand together.
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible() && label->text() == "プレイ記録がありません．") {
                EXPECT_FALSE(window.Months()->isVisible());
                return true;
            }
        EXPECT_TRUE(window.Months()->isVisible());
        return false;
    }
    std::string GroupHeading() const { return window.GroupHeading()->text().toStdString(); }
    // The group's rows as they read, top to bottom: "title total", the marked one in brackets.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const GroupChart& chart = *window.Games();
        for (std::size_t k = 0; k < chart.Games().size(); ++k) {
            const GameTotal& game = chart.Games()[k];
            std::string row = U(game.title) + " " + GroupChart::TotalText(game).toStdString();
            // The suffix goes on before the brackets, so a marked game without plays reads "[title
            // ***:**:** (no bar)]". With MarkedRow() at -1 no row gets brackets, as k starts at 0.
            if (chart.BarLength(static_cast<int>(k)) == 0) row += " (no bar)";
            rows.push_back(static_cast<int>(k) == chart.MarkedRow() ? "[" + row + "]" : row);
        }
        return rows;
    }
    // The months as the bars stand: "2002-10 1800 3", one a month.
    std::vector<std::string> Months() const {
        std::vector<std::string> months;
        for (const MonthFigures& m : window.Months()->Months()) {
            // Room for the widest values: two dates parts and a count of 11 characters each, 20
            // for the seconds, three separators and the end make 57.
            char text[60];
            std::snprintf(text, sizeof text, "%04d-%02d %lld %d", m.month.year, m.month.month,
                          static_cast<long long>(m.seconds), m.plays);
            months.push_back(text);
        }
        return months;
    }
    // What hovering month k says, as the tooltip shows it.
    std::string Hover(int k) const {
        MonthChart* chart = window.Months();
        QPoint at = chart->MonthCentre(k);
        // Sent straight to the chart instead of moving the mouse, so there is no hover delay to
        // wait for: sendEvent returns once the event is handled. Without a tooltip the answer is
        // an empty string.
        QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
        QCoreApplication::sendEvent(chart, &help);
        std::string text = QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
        QToolTip::hideText();
        return text;
    }

    TempFolder folder;
    TestEnv env;
    // Members are initialised in the order they are declared, and this one exists only to run
    // Prepare() at the right moment: after folder and env, which it uses, and before doc, which
    // reads what it wrote. Destruction runs the other way, so the window goes before the games and
    // the document it was built on.
    bool prepared = Prepare();
    std::unique_ptr<ToviDoc> doc = std::make_unique<ToviDoc>(env.services, folder.Executable());
    DocPlayedGames games{*doc};
    platform::FakeFileChooser chooser;
    PlayChartWindow window{games, env.services, chooser};
};

TEST_F(PlayChartWindowTest, OpenedOnAGameShowsItsMonthsAndItsGroupsGames) {
    OpenOn(0, 0);
    EXPECT_EQ(window.windowTitle().toStdString(), "プレイ記録のグラフ");
    EXPECT_EQ(GameHeading(), "【 ドラゴンの塔 】 月ごとのプレイ時間");
    EXPECT_FALSE(ShowsNoPlays());
    // 600 + 600 + 660 = 1860 seconds, 0:31:00 in the tooltip. Months without plays keep their
    // place with zeros.
    EXPECT_EQ(Months(), (std::vector<std::string>{"2002-10 1860 3", "2002-11 0 0", "2002-12 0 0",
                                                  "2003-01 0 0"}));
    EXPECT_EQ(Hover(0), "2002年10月\nプレイ時間　0:31:00\nプレイ回数　3回");
    EXPECT_EQ(Hover(2), "2002年12月\nプレイ時間　0:00:00\nプレイ回数　0回");
    EXPECT_EQ(GroupHeading(), "グループ【 ＲＰＧ 】 ゲームごとの合計プレイ時間");
    // Longest total first, 3600, 1860, then 1200 seconds; the game never played comes last.
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"星の海の物語 1:00:00", "[ドラゴンの塔 0:31:00]",
                                        "時計塔の謎 0:20:00", "森の迷宮 ***:**:** (no bar)"}));
    EXPECT_TRUE(window.CsvButton()->isEnabled());
}

TEST_F(PlayChartWindowTest, FollowsAnotherGameAndAGroupSwitch) {
    OpenOn(0, 0);
    window.ShowGame(0, 1);
    EXPECT_EQ(GameHeading(), "【 星の海の物語 】 月ごとのプレイ時間");
    EXPECT_EQ(Rows().front(), "[星の海の物語 1:00:00]");

    // A game without plays: the message instead of the months, and nothing to take away.
    window.ShowGame(0, 2);
    EXPECT_EQ(GameHeading(), "【 森の迷宮 】 月ごとのプレイ時間");
    EXPECT_TRUE(ShowsNoPlays());
    EXPECT_EQ(Rows().back(), "[森の迷宮 ***:**:** (no bar)]");
    EXPECT_FALSE(window.CsvButton()->isEnabled());

    // The other group's game at the chosen place is the chosen one, as in the launcher.
    window.ShowGame(0, 3);
    // Slot 3 stays chosen across the switch: empty in group 0, it holds 青の洞窟 in group 1. Going
    // back to group 0 below lands on the empty place again.
    window.ShowGroup(1);
    EXPECT_EQ(GroupHeading(), "グループ【 アクション 】 ゲームごとの合計プレイ時間");
    EXPECT_EQ(GameHeading(), "【 青の洞窟 】 月ごとのプレイ時間");
    EXPECT_FALSE(ShowsNoPlays());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"白い砂漠 2:01:00", "[青の洞窟 0:00:30]"}));

    // A place that holds no game: no months, no mark.
    window.ShowGroup(0);
    EXPECT_EQ(GameHeading(), "月ごとのプレイ時間");
    EXPECT_TRUE(ShowsNoPlays());
    EXPECT_EQ(window.Games()->MarkedRow(), -1);
    EXPECT_FALSE(window.CsvButton()->isEnabled());
}

TEST_F(PlayChartWindowTest, APlayRecordedWhileOpenAppearsAtOnce) {
    OpenOn(0, 0);
    window.PlayStarted();
    EXPECT_FALSE(window.CsvButton()->isEnabled());  // no file dialog while the play should end
    GameSlot& slot = doc->Slot(0, 0);
    // From 20:00 to 22:00 on 14 January 2003, 7200 seconds, written to the document behind the
    // window's back; PlayRecorded() is what tells the window. The total becomes 1860 + 7200 =
    // 9060, 2:31:00, which passes the 3600 of 星の海の物語 and moves the game to the front.
    ASSERT_EQ(slot.RecordPlay({20, 0, 0, 2003, 1, 14, 0}, {22, 0, 0, 2003, 1, 14, 0}, {2, 0, 0}),
              AppendResult::Written);
    window.PlayRecorded();
    EXPECT_EQ(Months().back(), "2003-01 7200 1");
    EXPECT_EQ(Hover(3), "2003年1月\nプレイ時間　2:00:00\nプレイ回数　1回");
    EXPECT_EQ(Rows().front(), "[ドラゴンの塔 2:31:00]");
    EXPECT_TRUE(window.CsvButton()->isEnabled());
}

TEST_F(PlayChartWindowTest, MoreMonthsThanFitScrollWithTheLatestInView) {
    env.clock.Set(2026, 12, 20, 12, 0, 0);
    OpenOn(0, 0);
    MonthChart* chart = window.Months();
    // Three months of 2002 and 24 whole years: 3 + 24 x 12 = 291. MonthsInView().second is one
    // past the last month in view, so it equals this count at the end.
    ASSERT_EQ(chart->Months().size(), 291u);  // October 2002 to December 2026
    QScrollBar* scroll = chart->ScrollBar();
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_EQ(chart->MonthsInView().second, 291);
    // Wider, the latest stays in view; scrolled back to the start, the first play's month shows.
    window.resize(window.width() + 200, window.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(chart->MonthsInView().second, 291);
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_EQ(chart->MonthsInView().first, 0);
    EXPECT_EQ(Hover(0), "2002年10月\nプレイ時間　0:31:00\nプレイ回数　3回");
    QTest::keyClick(chart, Qt::Key_End);
    EXPECT_EQ(chart->MonthsInView().second, 291);
    // Moves the view off the end, or the check after ShowGame would pass without any scrolling.
    QTest::keyClick(chart, Qt::Key_Home);
    // Another game starts at its latest again.
    window.ShowGame(0, 1);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST_F(PlayChartWindowTest, TheCsvButtonWritesTheGamesPlaysByteForByte) {
    WriteFile(folder / "ＲＰＧ/星の海の物語.Log",
              "2026-10-31,023:30:00\n2026-11-01,000:45:10\n001:15:10\n001:15:10\n001\n"
              "2026-11-02,013:00:00\n2026-11-02,013:25:00\n000:25:00\n001:40:10\n002\n");
    // The fixture's document was built before this log was written, so it is built anew. That
    // destroys the old one, so games must be assigned again before the window opens and reads
    // through it.
    doc = std::make_unique<ToviDoc>(env.services, folder.Executable());
    games = DocPlayedGames(*doc);
    OpenOn(0, 1);
    std::string out = folder / "書き出し.csv";
    // The file starts with the UTF-8 byte order mark and ends its lines with CR LF. The first play
    // crosses midnight, 23:30:00 to 00:45:10, 4510 seconds; with the second's 1500 the running
    // total is 6010, 1:40:10.
    const std::string csv =
        "\xEF\xBB\xBF回,開始,終了,プレイ時間(秒),プレイ時間,合計(秒),合計\r\n"
        "1,2026-10-31 23:30:00,2026-11-01 00:45:10,4510,1:15:10,4510,1:15:10\r\n"
        "2,2026-11-02 13:00:00,2026-11-02 13:25:00,1500,0:25:00,6010,1:40:10\r\n";
    // One answer for each of the two clicks, both naming the same file, so that the second save
    // meets an existing one.
    chooser.Answer({out, out});
    QTest::mouseClick(window.CsvButton(), Qt::LeftButton);
    EXPECT_EQ(ReadFile(out), csv);
    auto requests = chooser.TakeSaveRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].suggestedName, "星の海の物語.csv");
    EXPECT_EQ(requests[0].startFolder, QFile::encodeName(QDir::homePath()).toStdString());

    // The next file starts where this one went; replacing it is asked first.
    WriteFile(out, "old");
    env.prompter.Answer({true});
    QTest::mouseClick(window.CsvButton(), Qt::LeftButton);
    EXPECT_EQ(env.prompter.Take(), (std::vector<std::string>{"上書きしますか？"}));
    EXPECT_EQ(ReadFile(out), csv);
    EXPECT_EQ(chooser.TakeSaveRequests().at(0).startFolder, folder.Path());
}

TEST_F(PlayChartWindowTest, AHiddenWindowCatchesUpWhenItShowsAgain) {
    OpenOn(0, 0);
    // Closing only hides the window; the same object is shown again below and then takes up the
    // last game it was told of.
    window.close();
    window.ShowGame(0, 4);
    EXPECT_EQ(GameHeading(),
              "【 ドラゴンの塔 】 月ごとのプレイ時間");  // nothing computed meanwhile
    window.show();
    EXPECT_EQ(GameHeading(), "【 時計塔の謎 】 月ごとのプレイ時間");
}

TEST(PlayChartsOnDemand, NothingIsMadeUntilOpenedAndTheWindowGoesWithItsFrame) {
    TempFolder folder;
    TestEnv env;
    WriteCatalogue(folder, kGames);
    ToviDoc doc(env.services, folder.Executable());
    DocPlayedGames games(doc);
    platform::FakeFileChooser chooser;
    auto frame = std::make_unique<QWidget>();
    PlayChartsOnDemand charts(games, env.services, chooser, frame.get());
    // Calls before the first Open make no window, yet a started play is remembered: the CSV button
    // of the window made later is disabled until PlayRecorded().
    charts.ShowGame(0, 1);
    charts.PlayStarted();
    charts.Refresh();
    EXPECT_EQ(charts.Window(), nullptr);

    charts.Open(0, 1);
    PlayChartWindow* window = charts.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->GameHeading()->text().toStdString(), "【 星の海の物語 】 月ごとのプレイ時間");
    EXPECT_FALSE(window->CsvButton()->isEnabled());  // the play told before it was made
    charts.PlayRecorded();
    EXPECT_TRUE(window->CsvButton()->isEnabled());
    charts.Open(0, 0);
    EXPECT_EQ(charts.Window(), window);  // opened again, the same window
    // The window is top-level but belongs to the frame, so it is destroyed with it. charts
    // outlives both here and must answer null, not a stale pointer.
    frame.reset();
    EXPECT_EQ(charts.Window(), nullptr);
}

}  // namespace
}  // namespace tovi::test
