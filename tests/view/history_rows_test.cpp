// The history list when another game's plays are shown: the rows on the screen are the new
// game's, nothing of the last game's stays chosen, the list stays scrolled as far as the new rows
// reach, and a focus that comes by the keyboard marks the first row.

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "launcher/view/history_list.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

class HistoryRows : public ViewHarness {
protected:
    void OpenFourGames() {
        Open({{0, 0, "ゲームA", "", std::vector<int>(40, 60)},
              {0, 1, "ゲームB", "", std::vector<int>(40, 3725)},
              {0, 2, "ゲームC", "", std::vector<int>(10, 80)},
              {0, 3, "ゲームD", "", {}}});
    }
    // The list as the screen shows it once the window has painted.
    QImage OnScreen() {
        QTest::qWait(20);
        QCoreApplication::processEvents();
        QPoint at = History()->mapTo(window.get(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), History()->width(), History()->height())
            .toImage();
    }
    int Scrolled() const { return History()->verticalScrollBar()->value(); }
};

TEST_F(HistoryRows, TheScreenShowsTheNewGamesRowsWhateverTheLastGameShowed) {
    OpenFourGames();
    Click(3);
    Click(1);
    QImage fromNone = OnScreen();
    ASSERT_EQ(Rows().size(), 40);
    Click(0);
    ASSERT_NE(OnScreen(), fromNone) << "the two games' rows differ on the screen";
    struct Case {
        const char* name;
        int before;
    };
    for (Case c : {Case{"as many plays before", 0}, Case{"fewer plays before", 2}}) {
        SCOPED_TRACE(c.name);
        Click(c.before);
        OnScreen();
        Click(1);
        EXPECT_EQ(OnScreen(), fromNone);
    }
    Click(2);
    EXPECT_EQ(Rows().size(), 10);
    Click(3);
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(HistoryRows, NothingStaysChosenAndTheListStaysScrolledAsFarAsTheNewRowsReach) {
    OpenFourGames();
    Click(0);
    QCoreApplication::processEvents();
    History()->verticalScrollBar()->setValue(16);
    History()->setCurrentIndex(History()->model()->index(20, 1));
    ASSERT_EQ(History()->selectionModel()->selectedRows().size(), 1);

    Click(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Scrolled(), 16);
    EXPECT_FALSE(History()->currentIndex().isValid());
    EXPECT_TRUE(History()->selectionModel()->selectedIndexes().isEmpty());

    Click(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(Scrolled(), History()->verticalScrollBar()->maximum()) << "as far as 10 rows reach";
    EXPECT_GT(Scrolled(), 0);
}

TEST_F(HistoryRows, AFocusByTheKeyboardMarksTheFirstRowOfTheNewPlays) {
    OpenFourGames();
    Click(0);
    History()->setCurrentIndex(History()->model()->index(20, 1));
    Click(1);
    History()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(History()->currentIndex().row(), 0);
    EXPECT_TRUE(History()->selectionModel()->selectedIndexes().isEmpty()) << "marked, not chosen";
}

}  // namespace
}  // namespace tovi::test
