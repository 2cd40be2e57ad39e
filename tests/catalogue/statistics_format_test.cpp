#include "catalogue_fixture.h"

namespace tovi::test {
namespace {

TEST_F(CatalogueTest, StatisticsTextsPadTheHoursAndAverageTheRunningTotal) {
    InstallSample();
    WriteFile(dir / "アクション/ソフト表示.Log",
              "2002-10-04,009:05:07\n2002-10-04,009:05:17\n000:00:10\n000:00:10\n001\n"
              "2002-10-05,010:00:00\n2002-10-05,010:00:10\n000:00:10\n000:00:20\n002\n"
              "2002-10-06,011:00:00\n2002-10-06,011:00:11\n000:00:11\n000:00:31\n003\n");
    CToviDoc& d = Open();
    d.m_nCurGroup = 0;
    d.m_nCurSlot = 0;
    EXPECT_EQ(d.FormatStartStamp(1), "2002-10-04,  9:05:07");
    EXPECT_EQ(d.FormatPlayTime(3), "  0:00:11");
    EXPECT_EQ(d.FormatTotalTime(3), "  0:00:31");
    EXPECT_EQ(d.FormatAverageTime(3), "  0:00:10");
    EXPECT_EQ(d.FormatPlayCount(), "  3");
    GameSlot& s = d.CurrentSlot();
    s.m_history[2].runningTotal = {100, 0, 0};
    EXPECT_EQ(d.FormatTotalTime(3), "100:00:00");
    EXPECT_EQ(d.FormatAverageTime(3), " 33:20:00");
    s.m_history[2].runningTotal = {1234, 5, 6};
    EXPECT_EQ(d.FormatTotalTime(3), "1234:05:06");
    s.m_history[0].duration = {1, 2, 3};
    EXPECT_EQ(d.FormatPlayTime(1), "  1:02:03");
    EXPECT_EQ(d.FormatAverageTime(0), "  0:00:00");
}

}  // namespace
}  // namespace tovi::test
