/*
 * Checks how a chart's time axis is chosen: from the longest time in seconds, For picks a step and
 * a number of ticks whose top must reach that time.
 */
#include "launcher/charts/hour_scale.h"

#include <gtest/gtest.h>

namespace tovi {
namespace {

TEST(HourScale, RoundStepsReachingTheLongestMonthInAHandfulOfTicks) {
    // In this table a step is kept up to five ticks: 1500 is exactly 5 x 300, while 1501 would
    // need a sixth, so the step becomes 600 and three ticks reach 1800.
    struct Case {
        std::int64_t longest;
        std::int64_t step;
        int ticks;
        const char* top;
    } cases[] = {
        {0, 300, 1, "0:05"},
        {1, 300, 1, "0:05"},
        {1500, 300, 5, "0:25"},
        {1501, 600, 3, "0:30"},
        {9000, 1800, 5, "2:30"},
        {9001, 3600, 3, "3"},
        {5 * 3600 + 1, 7200, 3, "6"},
        {48 * 3600, 36000, 5, "50"},
        {1500 * 3600, 1800000, 3, "1500"},
        {2100 * 3600 + 1800, 1800000, 5, "2500"},
    };
    for (const Case& c : cases) {
        HourScale scale = HourScale::For(c.longest);
        EXPECT_EQ(scale.step, c.step) << c.longest;
        EXPECT_EQ(scale.ticks, c.ticks) << c.longest;
        EXPECT_GE(scale.Top(), c.longest);
        EXPECT_EQ(scale.Label(scale.ticks), c.top) << c.longest;
        EXPECT_EQ(scale.Label(0), c.step < 3600 ? "0:00" : "0");
    }
}

}  // namespace
}  // namespace tovi
