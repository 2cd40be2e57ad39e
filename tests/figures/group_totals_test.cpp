#include "launcher/figures/group_totals.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using test::J;

// Six places of a group, on real logs: each game's plays are recorded as a play records them,
// or its log is written as an older launcher left it.
class GroupTotalsTest : public testing::Test {
protected:
    // A game at `place` whose log holds `log`.
    void Register(int place, const std::string& title, const std::string& log = "") {
        GameSlot& slot = slots[static_cast<std::size_t>(place)];
        slot.RestoreEntry(SlotEntry{J(title), {}, {}, kNoDrive, 0});
        slot.SetFolder(folder.Path());
        test::WriteFile(folder / (title + ".Log"), log);
        ASSERT_TRUE(slot.LoadHistory());
    }
    void Play(int place, TimeSpanHms duration) {
        DateTimeStamp start{10, 0, 0, 2026, 12, 1, 0};
        slots[static_cast<std::size_t>(place)].RecordPlay(start, start, duration);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (const GameTotal& game : TotalsOfGroup(slots)) order.push_back(test::U(game.title));
        return order;
    }

    test::TempFolder folder;
    test::TestEnv env;
    std::array<GameSlot, 6> slots{GameSlot(env.services), GameSlot(env.services),
                                  GameSlot(env.services), GameSlot(env.services),
                                  GameSlot(env.services), GameSlot(env.services)};
};

TEST_F(GroupTotalsTest, LongestFirstTiesByPlaceTheUnplayedLastByPlace) {
    Register(0, "甲");
    Play(0, {0, 30, 0});
    Play(0, {0, 30, 0});
    Register(2, "乙");  // never played
    Register(3, "丙");
    Play(3, {2, 0, 0});
    Register(4, "丁");
    Play(4, {1, 0, 0});
    Register(5, "戊");  // never played
    // Place 1 holds no game.
    auto totals = TotalsOfGroup(slots);
    EXPECT_EQ(totals, (std::vector<GameTotal>{{3, J("丙"), 1, 7200},
                                              {0, J("甲"), 2, 3600},
                                              {4, J("丁"), 1, 3600},
                                              {2, J("乙"), 0, 0},
                                              {5, J("戊"), 0, 0}}));
}

TEST_F(GroupTotalsTest, TheTotalIsTheLatestRunningTotalAsTheStatisticsShowIt) {
    // Two plays of ten minutes whose log says 10 hours in all: the log's total stands.
    Register(0, "記録",
             "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n009:50:00\n001\n"
             "2002-05-04,010:00:00\n2002-05-04,010:10:00\n000:10:00\n010:00:00\n002\n");
    // A played game whose total stands below nothing (an old log's clock set back) is still
    // played: after the others that played, before those that did not.
    Register(1, "逆行",
             "2002-05-03,021:05:09\n2002-05-03,021:04:39\n000:00:-30\n000:00:-30\n001\n");
    Register(2, "未");
    // Totals past a thousand hours, wider than the log's digits.
    Register(3, "長");
    Play(3, {999, 0, 0});
    Play(3, {600, 0, 0});
    EXPECT_EQ(Order(), (std::vector<std::string>{"長", "記録", "逆行", "未"}));
    auto totals = TotalsOfGroup(slots);
    EXPECT_EQ(totals[0].seconds, 1599 * 3600LL);
    EXPECT_EQ(totals[1].seconds, 36000);
    EXPECT_EQ(totals[2].seconds, -30);
    EXPECT_TRUE(totals[2].Played());
}

TEST_F(GroupTotalsTest, AGroupWithoutGamesHasNoTotals) {
    EXPECT_TRUE(TotalsOfGroup(slots).empty());
}

}  // namespace
}  // namespace tovi
