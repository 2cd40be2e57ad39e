// The texts of the figures and the history rows, without a display.

#include "launcher/view/figure_texts.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace tovi::test {
namespace {

// Loads a play log from a temporary folder into a game slot and compares the formatted figures
// with exact strings. Game() refills the one slot on each call, with the log, the entry and the
// folder in place before LoadHistory() reads. Figures() then joins the four texts, each ended by a
// bar, so that one comparison checks them together.
class FigureTexts : public ::testing::Test {
protected:
    // A game whose log holds these records.
    GameSlot& Game(const std::string& log) {
        WriteFile(folder / "ゲーム.Log", log);
        slot.RestoreEntry(SlotEntry{J("ゲーム"), "/g/run", {}, kNoDrive, 1});
        slot.SetFolder(folder.Path());
        slot.LoadHistory();
        return slot;
    }
    std::string Figures(const GameSlot& game) {
        std::string texts;
        for (Figure f : {Figure::ThisPlay, Figure::Total, Figure::Average, Figure::Count})
            texts += FigureText(game, f) + "|";
        return texts;
    }

    TempFolder folder;
    TestEnv env;
    GameSlot slot{env.services};
};

constexpr const char* kTwoPlays =
    "2002-10-04,009:05:07\n2002-10-04,009:05:17\n000:00:10\n000:00:10\n001\n"
    "2002-10-05,010:00:00\n2002-10-05,010:00:10\n000:00:10\n000:00:20\n002\n";
// The running total here is 100:00:00, although the three plays add up to only 31 seconds. The
// expected total of 100:00:00 and its third, 33:20:00, therefore show that the total is read from
// the latest record, not summed.
constexpr const char* kThirdPlay =
    "2002-10-06,011:00:00\n2002-10-06,011:00:11\n000:00:11\n100:00:00\n003\n";

TEST_F(FigureTexts, TheFiguresOfTheLatestPlayPadTheHoursAndAverageTheRunningTotal) {
    EXPECT_EQ(Figures(Game(kTwoPlays)), "  0:00:10|  0:00:20|  0:00:10|  2|");
    EXPECT_EQ(Figures(Game(std::string(kTwoPlays) + kThirdPlay)),
              "  0:00:11|100:00:00| 33:20:00|  3|");
    EXPECT_EQ(FormatStartText(slot.Plays()[0].start), "2002-10-04,  9:05:07");
}

TEST_F(FigureTexts, AGameNotPlayedOrNotRegisteredShowsThePlaceholders) {
    EXPECT_EQ(Figures(Game("")), "***:**:**|***:**:**|***:**:**|***|");
    EXPECT_EQ(Figures(GameSlot(env.services)), "***:**:**|***:**:**|***:**:**|***|");
}

TEST(FigureText, HoursArePaddedToThreePlacesAndPrintedInFullBeyond) {
    EXPECT_EQ(FormatHmsText({1234, 5, 6}), "1234:05:06");
    EXPECT_EQ(FormatHmsText({1, 2, 3}), "  1:02:03");
    // With no plays the count is 0, and the average must come out as a zero span.
    EXPECT_EQ(FormatHmsText(TimeSpanHms::Average({}, 0)), "  0:00:00");
    EXPECT_EQ(FormatCountText(7), "  7");
    EXPECT_EQ(FormatStartText({9, 5, 7, 2002, 10, 4, 0}), "2002-10-04,  9:05:07");
}

}  // namespace
}  // namespace tovi::test
