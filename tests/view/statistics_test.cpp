// The figures and the history list of the chosen game.

#include <gtest/gtest.h>

#include <QImage>
#include <QStyledItemDelegate>

#include "launcher/view/history_list.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

class StatisticsDisplay : public ViewHarness {};

// One slot's plays with the texts expected for it: fields in the order latest, total, average,
// count, and rows as Rows() joins them, oldest play first.
struct StatCase {
    const char* name;
    std::vector<int> plays;  // durations in seconds; no entry: an empty slot
    bool registered;
    QStringList fields;
    QStringList rows;
};

const QStringList kPlaceholders = {"***:**:**", "***:**:**", "***:**:**", "***"};

TEST_F(StatisticsDisplay, ShowsTheLatestTotalAverageCountAndOneRowAPlay) {
    // The average drops its fraction: 10 + 10 + 11 = 31 seconds over 3 plays gives 10. In the last
    // case 216000 + 144061 = 360061 seconds is 100:01:01, and half of it, 180030.5, shows as
    // 50:00:30.
    const StatCase cases[] = {
        {"no plays", {}, true, kPlaceholders, {}},
        {"no game", {}, false, kPlaceholders, {}},
        {"one play",
         {630},
         true,
         {"  0:10:30", "  0:10:30", "  0:10:30", "  1"},
         {"  1|2002-10-01,  9:05:07|  0:10:30"}},
        {"three plays, the average truncated",
         {10, 10, 11},
         true,
         {"  0:00:11", "  0:00:31", "  0:00:10", "  3"},
         {"  1|2002-10-01,  9:05:07|  0:00:10", "  2|2002-10-02,  9:05:07|  0:00:10",
          "  3|2002-10-03,  9:05:07|  0:00:11"}},
        {"a hundred hours and more",
         {60 * 3600, 40 * 3600 + 61},
         true,
         {" 40:01:01", "100:01:01", " 50:00:30", "  2"},
         {"  1|2002-10-01,  9:05:07| 60:00:00", "  2|2002-10-02,  9:05:07| 40:01:01"}},
    };
    std::vector<FixtureGame> games;
    // A case's index is also its slot in group 0. An unregistered case adds no game and leaves its
    // slot empty, so the later cases keep their places.
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k)
        if (cases[k].registered)
            games.push_back({0, k, "ゲーム" + std::to_string(k), "", cases[k].plays});
    Open(games);
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        SCOPED_TRACE(cases[k].name);
        // Each slot is clicked just once, which selects it without asking for a play.
        Click(k);
        EXPECT_EQ(Statistics(), cases[k].fields);
        EXPECT_EQ(Rows(), cases[k].rows);
    }
}

TEST_F(StatisticsDisplay, TheListsRowsLookAsTheStandardWayPaintsThem) {
    // The durations cover different widths, up to 1000 hours, which needs one more digit than the
    // padding allows for.
    Open({{0, 0, "ゲームA", "", {630, 60 * 3600, 1000 * 3600 + 59, 5, 7}}});
    Click(0);
    HistoryList* list = History();
    list->setCurrentIndex(list->model()->index(1, 0));  // a selected row, in its colours
    QImage ours = list->grab().toImage();
    // The same list is drawn twice, first with its own delegate and then with Qt's plain one, and
    // the two pictures must match pixel for pixel. The list is the new delegate's parent because
    // setItemDelegate does not take ownership.
    list->setItemDelegate(new QStyledItemDelegate(list));
    QImage standard = list->grab().toImage();
    EXPECT_EQ(ours, standard);
    EXPECT_EQ(Rows()[2], "  3|2002-10-03,  9:05:07|1000:00:59");
}

TEST_F(StatisticsDisplay, NothingShowsBeforeTheFirstClickEvenAcrossGroupSwitches) {
    Open({{0, 0, "ゲームA", "", {60}}, {2, 0, "ゲームB", "", {60, 60}}});
    // Before a slot is chosen the fields are blank, unlike the stars shown for a chosen slot
    // without plays.
    EXPECT_EQ(Statistics(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(Rows().isEmpty());
    ClickTab(2);
    // Even a refresh asked for directly must show nothing while no slot has been clicked.
    form->ShowPlays();
    EXPECT_EQ(form->ChosenGroup(), 2);
    EXPECT_EQ(Statistics(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(Rows().isEmpty());
    Click(0);
    EXPECT_EQ(Statistics()[3], "  2");
    EXPECT_EQ(Rows().size(), 2);
}

TEST_F(StatisticsDisplay, SwitchingGroupsRefreshesFieldsAndListForTheGameThere) {
    Open({{0, 2, "ゲームA", "", {60}}, {1, 2, "ゲームB", "", {5, 5, 5}}});
    Click(2);
    EXPECT_EQ(Rows().size(), 1);
    // Slot index 2 stays chosen, so the group's own game there is shown without another click:
    // three plays of 5 seconds, 15 in total.
    ClickTab(1);
    EXPECT_EQ(Statistics(), QStringList({"  0:00:05", "  0:00:15", "  0:00:05", "  3"}));
    EXPECT_EQ(Rows().size(), 3);
    ClickTab(0);
    EXPECT_EQ(Statistics()[3], "  1");
    EXPECT_EQ(Rows().size(), 1);
}

TEST_F(StatisticsDisplay, RowsFollowThePlayCountAlone) {
    // A slot emptied in memory keeps no plays; the list follows the count, not the title.
    Open({{0, 0, "ゲームA", "", {60, 60}}});
    Click(0);
    form->ChosenGame().RestoreEntry(SlotEntry{});
    form->ShowPlays();
    EXPECT_EQ(Statistics(), kPlaceholders);
    EXPECT_EQ(Rows().size(), 2);
}

}  // namespace
}  // namespace tovi::test
