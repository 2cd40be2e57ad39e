/*
 * Checks how recorded plays become figures by month, running from the first play's month to the
 * current month or the last play's, whichever is later. The tests describe plays by start and
 * length; Months turns them into a PlayTable through TableOf and passes its records on with a
 * current month the test chooses. Only the last test reads a clock, and that one is a fake.
 */
#include "launcher/figures/play_months.h"

#include <gtest/gtest.h>

#include "launcher/figures/span_text.h"
#include "platform/fake/fake_clock.h"

namespace tovi {
namespace {

DateTimeStamp At(int year, int month, int day, int hour = 12, int minute = 0) {
    return DateTimeStamp{hour, minute, 0, year, month, day, 0};
}

// A table of plays, each given by its start and its length as recorded.
struct Play {
    DateTimeStamp start;
    TimeSpanHms duration;
};
// Each record ends at its own start, so the expected seconds can come only from the recorded
// duration, not from the stamps. The total runs on from play to play, as in a log.
PlayTable TableOf(const std::vector<Play>& plays) {
    PlayTable table(plays.size());
    TimeSpanHms total;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        total = TimeSpanHms::Add(total, plays[i].duration);
        table.Set(i, PlayRecord{plays[i].start, plays[i].start, plays[i].duration, total});
    }
    return table;
}

std::vector<MonthFigures> Months(const std::vector<Play>& plays, YearMonth now) {
    PlayTable table = TableOf(plays);
    return MonthsOfPlays(table.First(table.size()), now);
}

constexpr TimeSpanHms kHour{1, 0, 0};

TEST(PlayMonths, OneEntryAMonthFromTheFirstPlayToNowTheEmptyMonthsToo) {
    // November to April makes six entries across a year's end; the four months without a play are
    // listed with zeros.
    auto months = Months({{At(2025, 11, 3), kHour}, {At(2026, 2, 10), {0, 30, 0}}}, {2026, 4});
    EXPECT_EQ(months, (std::vector<MonthFigures>{{{2025, 11}, 3600, 1},
                                                 {{2025, 12}, 0, 0},
                                                 {{2026, 1}, 0, 0},
                                                 {{2026, 2}, 1800, 1},
                                                 {{2026, 3}, 0, 0},
                                                 {{2026, 4}, 0, 0}}));
}

TEST(PlayMonths, APlayCountsWholeInTheMonthItStarted) {
    struct Case {
        const char* name;
        Play play;
        YearMonth counted;
    } cases[] = {
        {"across midnight", {At(2026, 3, 15, 23, 30), kHour}, {2026, 3}},
        {"across a month's end", {At(2026, 3, 31, 23, 30), {2, 0, 0}}, {2026, 3}},
        {"across a year's end", {At(2025, 12, 31, 23, 0), {26, 0, 0}}, {2025, 12}},
    };
    // The current month is later than those counted, so the months a play runs into are listed too
    // and must stay at no plays. The 26 hours from 31 December at 23:00 end on 2 January at 01:00,
    // yet all 93600 seconds belong to December.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto months = Months({c.play}, {2026, 5});
        ASSERT_FALSE(months.empty());
        EXPECT_EQ(months.front().month, c.counted);
        EXPECT_EQ(months.front().seconds, SecondsOf(c.play.duration));
        EXPECT_EQ(months.front().plays, 1);
        for (std::size_t k = 1; k < months.size(); ++k) EXPECT_EQ(months[k].plays, 0);
    }
}

TEST(PlayMonths, ANegativeSpanOfAnOldLogCountsAsNoTimeButAsAPlay) {
    // The first two spans are -30 and -90 seconds. Added as they stand they would leave 480 of the
    // 600 seconds; taken as zero they leave 600, while the count is still three.
    auto months = Months({{At(2003, 1, 5), {0, 0, -30}},
                          {At(2003, 1, 6), {0, -1, -30}},
                          {At(2003, 1, 7), {0, 10, 0}}},
                         {2003, 1});
    EXPECT_EQ(months, (std::vector<MonthFigures>{{{2003, 1}, 600, 3}}));
}

TEST(PlayMonths, SpansPastAThousandHoursAddUpWithoutWrapping) {
    // 1200 and 900 hours: each wider than the log's three digits, together past what 32 bits
    // of seconds hold once a few more are added.
    auto months = Months({{At(2026, 6, 1), {1200, 0, 0}},
                          {At(2026, 6, 2), {900, 30, 0}},
                          {At(2026, 7, 1), {596523, 0, 0}},
                          {At(2026, 7, 9), {596523, 0, 0}}},
                         {2026, 7});
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].seconds, 2100 * 3600LL + 1800);
    // One play of 596523 hours is 2147482800 seconds, which just fits a signed 32-bit number; two
    // are 4294965600, which does not. The LL keeps the expected product itself in 64 bits.
    EXPECT_EQ(months[1].seconds, 2 * 596523 * 3600LL);
}

TEST(PlayMonths, ALogOfNineHundredNinetyNinePlays) {
    // A play of an hour every day from 1 January 2024, the last on 25 September 2026.
    std::vector<Play> plays;
    for (int day = 0; day < 999; ++day) {
        std::tm t{};
        t.tm_year = 2024 - 1900;
        // The day runs on past the month's end and timegm carries it over: day 32 of January
        // becomes 1 February. Both conversions are in UTC, so no change to summer time can shift a
        // date.
        t.tm_mday = 1 + day;
        t.tm_hour = 12;
        std::time_t seconds = timegm(&t);
        gmtime_r(&seconds, &t);
        plays.push_back({At(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), kHour});
    }
    auto months = Months(plays, {2026, 12});
    // Three whole years, January 2024 to December 2026, so index 32 is September 2026: two years
    // of twelve and eight months more.
    ASSERT_EQ(months.size(), 36u);
    EXPECT_EQ(months.front(), (MonthFigures{{2024, 1}, 31 * 3600, 31}));
    EXPECT_EQ(months[1], (MonthFigures{{2024, 2}, 29 * 3600, 29}));  // a leap year
    EXPECT_EQ(months[32], (MonthFigures{{2026, 9}, 25 * 3600, 25}));
    EXPECT_EQ(months.back(), (MonthFigures{{2026, 12}, 0, 0}));
    // The sums over all months show that no play is lost or counted twice between them.
    int count = 0;
    std::int64_t seconds = 0;
    for (const MonthFigures& month : months) {
        count += month.plays;
        seconds += month.seconds;
    }
    EXPECT_EQ(count, 999);
    EXPECT_EQ(seconds, 999 * 3600);
}

TEST(PlayMonths, NoPlaysNoMonths) {
    EXPECT_TRUE(Months({}, {2026, 12}).empty());
    // Only stamps no calendar holds (an edited log): nothing to place either.
    EXPECT_TRUE(Months({{At(2026, 0, 1), kHour}, {At(0, 5, 1), kHour}}, {2026, 12}).empty());
}

TEST(PlayMonths, AStampNoCalendarHoldsIsLeftOutAndTheOthersStand) {
    // Month 13 must not roll over into January 2027, which would add a third entry.
    auto months = Months({{At(2026, 13, 1), kHour}, {At(2026, 11, 2), kHour}}, {2026, 12});
    EXPECT_EQ(months, (std::vector<MonthFigures>{{{2026, 11}, 3600, 1}, {{2026, 12}, 0, 0}}));
}

TEST(PlayMonths, PlaysAfterTheClocksMonthAreShownUpToTheLatest) {
    // The current month lies before both plays, so it neither starts nor ends the list: November,
    // an empty December and January remain.
    auto months = Months({{At(2026, 11, 2), kHour}, {At(2027, 1, 4), kHour}}, {2026, 10});
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months.front().month, (YearMonth{2026, 11}));
    EXPECT_EQ(months.back(), (MonthFigures{{2027, 1}, 3600, 1}));
}

TEST(PlayMonths, TheCurrentMonthComesFromTheClock) {
    platform::FakeClock clock;
    // The last second of a year and the first of the next, where both the year and the month must
    // change.
    clock.Set(2026, 12, 31, 23, 59, 59);
    EXPECT_EQ(CurrentMonth(clock), (YearMonth{2026, 12}));
    clock.Set(2027, 1, 1, 0, 0, 0);
    EXPECT_EQ(CurrentMonth(clock), (YearMonth{2027, 1}));
}

}  // namespace
}  // namespace tovi
