/*
 * Checks how the selected slot's plays are turned into text: hours are padded with blanks to three
 * places and grow beyond them when needed, while minutes and seconds keep two digits.
 */
#include "launcher/catalogue/statistics_format.h"

#include "document_fixture.h"

namespace tovi::test {
namespace {

TEST_F(CatalogueTest, StatisticsTextsPadTheHoursAndAverageTheRunningTotal) {
    InstallSample();
    WriteFile(folder / "アクション/ソフト表示.Log",
              "2002-10-04,009:05:07\n2002-10-04,009:05:17\n000:00:10\n000:00:10\n001\n"
              "2002-10-05,010:00:00\n2002-10-05,010:00:10\n000:00:10\n000:00:20\n002\n"
              "2002-10-06,011:00:00\n2002-10-06,011:00:11\n000:00:11\n100:00:00\n003\n");
    ToviDoc& d = Open();
    d.SelectGroup(0);
    d.SelectSlot(0);
    EXPECT_EQ(d.FormatStartStamp(1), "2002-10-04,  9:05:07");
    EXPECT_EQ(d.FormatPlayTime(3), "  0:00:11");
    EXPECT_EQ(d.FormatTotalTime(2), "  0:00:20");
    EXPECT_EQ(d.FormatAverageTime(2), "  0:00:10");
    EXPECT_EQ(d.FormatPlayCount(), "  3");
    EXPECT_EQ(d.FormatTotalTime(3), "100:00:00");
    // The average uses the total stored in record 3, not the plays' sum of 31 seconds: 360000 s /
    // 3 = 120000 s, or 33:20:00.
    EXPECT_EQ(d.FormatAverageTime(3), " 33:20:00");
    EXPECT_EQ(d.FormatAverageTime(0), "  0:00:00");
    EXPECT_EQ(FormatHmsText({1234, 5, 6}), "1234:05:06");
    EXPECT_EQ(FormatHmsText({1, 2, 3}), "  1:02:03");
}

}  // namespace
}  // namespace tovi::test
