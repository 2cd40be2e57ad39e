/*
 * Checks calendar stamps and the hour, minute and second spans worked out from them, with a fake
 * clock so that each date is fixed. At turns six numbers into a stamp, and TimeSpanHms::Elapsed
 * turns two stamps into a span that is compared field by field with a hand-worked value. The
 * remaining tests call the span arithmetic directly, with no clock, and cover signs, carries and
 * division.
 */
#include <gtest/gtest.h>

#include "launcher/history/date_time_stamp.h"
#include "launcher/history/time_span_hms.h"
#include "platform/fake/fake_clock.h"

namespace tovi {
namespace {

DateTimeStamp At(int y, int mo, int d, int h, int mi, int s) {
    platform::FakeClock clock;
    clock.Set(y, mo, d, h, mi, s);
    DateTimeStamp t;
    t.StampNow(clock);
    return t;
}

TEST(DateTimeStamp, StampNowTakesEveryFieldFromOneReading) {
    DateTimeStamp t = At(2002, 5, 3, 21, 5, 9);
    EXPECT_EQ(t.year, 2002);
    EXPECT_EQ(t.month, 5);
    EXPECT_EQ(t.day, 3);
    EXPECT_EQ(t.hour, 21);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 9);
    EXPECT_EQ(t.serial, t.ComputeSerial());
    // Without this, the comparison above would also pass if the stamp and the computation both
    // gave zero.
    EXPECT_NE(t.serial, 0);
}

TEST(DateTimeStamp, LeapYears) {
    EXPECT_TRUE(DateTimeStamp::IsLeapYear(2000));
    EXPECT_TRUE(DateTimeStamp::IsLeapYear(2004));
    EXPECT_FALSE(DateTimeStamp::IsLeapYear(1900));
    EXPECT_FALSE(DateTimeStamp::IsLeapYear(2100));
    EXPECT_FALSE(DateTimeStamp::IsLeapYear(2003));
}

struct SpanCase {
    int from[6];
    int to[6];
    TimeSpanHms want;
};

// Each case runs as a test of its own. The span is taken from the first stamp to the second, so a
// second stamp that lies earlier gives a negative one.
class ElapsedAcross : public testing::TestWithParam<SpanCase> {};

TEST_P(ElapsedAcross, MonthYearAndLeapDayBoundaries) {
    const SpanCase& c = GetParam();
    DateTimeStamp a = At(c.from[0], c.from[1], c.from[2], c.from[3], c.from[4], c.from[5]);
    DateTimeStamp b = At(c.to[0], c.to[1], c.to[2], c.to[3], c.to[4], c.to[5]);
    EXPECT_EQ(TimeSpanHms::Elapsed(a, b), c.want);
}

// Every midnight crossing runs from 23:30 to 00:30, so one hour is expected unless 29 February
// lies between, which adds 24 and gives 25. 2000 has that day and 2100 does not.
INSTANTIATE_TEST_SUITE_P(
    Calendar, ElapsedAcross,
    testing::Values(
        // year end: old year leap, new year leap, neither
        SpanCase{{2000, 12, 31, 23, 30, 0}, {2001, 1, 1, 0, 30, 0}, {1, 0, 0}},
        SpanCase{{2003, 12, 31, 23, 30, 0}, {2004, 1, 1, 0, 30, 0}, {1, 0, 0}},
        SpanCase{{2002, 12, 31, 23, 30, 0}, {2003, 1, 1, 0, 30, 0}, {1, 0, 0}},
        SpanCase{{1999, 12, 31, 23, 30, 0}, {2000, 1, 1, 0, 30, 0}, {1, 0, 0}},
        // 28 February to 1 March, leap and common years
        SpanCase{{2004, 2, 28, 23, 30, 0}, {2004, 3, 1, 0, 30, 0}, {25, 0, 0}},
        SpanCase{{2000, 2, 28, 23, 30, 0}, {2000, 3, 1, 0, 30, 0}, {25, 0, 0}},
        SpanCase{{2003, 2, 28, 23, 30, 0}, {2003, 3, 1, 0, 30, 0}, {1, 0, 0}},
        SpanCase{{2100, 2, 28, 23, 30, 0}, {2100, 3, 1, 0, 30, 0}, {1, 0, 0}},
        // the worked example of the log, and a clock set back during a play
        SpanCase{{2002, 5, 3, 21, 5, 9}, {2002, 5, 3, 22, 15, 40}, {1, 10, 31}},
        SpanCase{{2002, 5, 3, 12, 0, 0}, {2002, 5, 3, 11, 58, 30}, {0, -1, -30}}));

// Division truncates toward zero: -90 is -1 minute and -30 seconds, not -2 minutes and 30. Hours
// are not folded into days, so 1234 stays as it is.
TEST(TimeSpanHms, NormalizeKeepsTheSignInEveryField) {
    EXPECT_EQ(TimeSpanHms::Normalize(-30), (TimeSpanHms{0, 0, -30}));
    EXPECT_EQ(TimeSpanHms::Normalize(-90), (TimeSpanHms{0, -1, -30}));
    EXPECT_EQ(TimeSpanHms::Normalize(-3661), (TimeSpanHms{-1, -1, -1}));
    EXPECT_EQ(TimeSpanHms::Normalize(3600 * 1234 + 61), (TimeSpanHms{1234, 1, 1}));
    EXPECT_EQ(TimeSpanHms::ToSeconds({0, -1, -30}), -90);
}

TEST(TimeSpanHms, AddCarriesAndMixesSigns) {
    EXPECT_EQ(TimeSpanHms::Add({11, 24, 25}, {1, 10, 31}), (TimeSpanHms{12, 34, 56}));
    EXPECT_EQ(TimeSpanHms::Add({0, 59, 59}, {0, 0, 1}), (TimeSpanHms{1, 0, 0}));
    // 60 seconds less 90 leaves -30, so the minute must vanish rather than stay beside a seconds
    // field of the other sign.
    EXPECT_EQ(TimeSpanHms::Add({0, 1, 0}, {0, -1, -30}), (TimeSpanHms{0, 0, -30}));
}

TEST(TimeSpanHms, AverageDropsTheRemainder) {
    EXPECT_EQ(TimeSpanHms::Average({0, 0, 59}, 2), (TimeSpanHms{0, 0, 29}));
    // A count of zero yields an empty span instead of a division by zero.
    EXPECT_EQ(TimeSpanHms::Average({0, 0, 59}, 0), (TimeSpanHms{}));
    EXPECT_EQ(TimeSpanHms::Average({0, 0, 31}, 3), (TimeSpanHms{0, 0, 10}));
    EXPECT_EQ(TimeSpanHms::Average({100, 0, 0}, 3), (TimeSpanHms{33, 20, 0}));
    EXPECT_EQ(TimeSpanHms::Average({0, 0, -59}, 2), (TimeSpanHms{0, 0, -29}));
}

TEST(DateTimeStamp, SerialWrapsAroundAt32BitsAndDifferencesStayExact) {
    // Far enough from 2000 that seconds overflow 31 bits: the difference is still right.
    DateTimeStamp a = At(2070, 12, 31, 23, 59, 0);
    // Two minutes after the first stamp, across a year end, with both serials already past the
    // 31-bit limit.
    DateTimeStamp b = At(2071, 1, 1, 0, 1, 0);
    EXPECT_EQ(TimeSpanHms::Elapsed(a, b), (TimeSpanHms{0, 2, 0}));
    EXPECT_LT(a.serial, 0);  // 70 years of seconds no longer fit a signed 32-bit count
}

}  // namespace
}  // namespace tovi
