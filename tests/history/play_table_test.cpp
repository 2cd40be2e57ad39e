/*
 * Checks that a play table gives back exactly the record put in, both for values a log line holds
 * in plain digits and for values that do not fit there, such as negative spans or a stamp's
 * seconds count. Entries are set, replaced, copied and filled from log text, and neighbours are
 * read afterwards to see that they kept their own values.
 */
#include "launcher/history/play_table.h"

#include <gtest/gtest.h>

#include "launcher/history/play_log.h"

namespace tovi {
namespace {

// Minute 59 makes the end differ from the start, so swapping the two would be noticed.
PlayRecord Record(DateTimeStamp start, TimeSpanHms duration, TimeSpanHms total) {
    DateTimeStamp end = start;
    end.minute = 59;
    return PlayRecord{start, end, duration, total};
}

TEST(PlayTable, EveryPlayReadsBackAsItWasSet) {
    const DateTimeStamp stamp{21, 5, 9, 2002, 5, 3, 0};
    struct Case {
        const char* what;
        PlayRecord record;
    } cases[] = {
        {"all zero", PlayRecord{}},
        {"as a log holds it", Record(stamp, {1, 10, 31}, {12, 34, 56})},
        {"every field at its widest",
         Record({999, 99, 99, 9999, 99, 99, 0}, {999, 99, 99}, {999, 59, 59})},
        {"a year of five digits", Record({21, 5, 9, 10000, 5, 3, 0}, {1, 0, 0}, {1, 0, 0})},
        {"a stamp with its seconds count",
         Record({21, 5, 9, 2002, 5, 3, 12345}, {0, 0, 1}, {0, 0, 1})},
        {"a negative span", Record(stamp, {0, -1, -30}, {0, -1, -30})},
        {"a total of 1000 hours", Record(stamp, {1, 0, 0}, {1000, 30, 0})},
        {"a negative hour", Record({-1, 5, 9, 2002, 5, 3, 0}, {0, 1, 0}, {0, 1, 0})},
    };
    PlayTable table(std::size(cases));
    // All entries are set before the first is read, so a later one that disturbed an earlier one
    // would show.
    for (std::size_t i = 0; i < std::size(cases); ++i) table.Set(i, cases[i].record);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(table[i], cases[i].record) << cases[i].what;
}

// Entry 0 changes kind in both directions. Then entries 0 and 1 hold equal values and only 0 is
// changed, so storage shared between them would show in entry 1.
TEST(PlayTable, APlaySetAgainTakesItsNewValuesWhicheverWayItIsKept) {
    const PlayRecord packed = Record({21, 5, 9, 2002, 5, 3, 0}, {0, 10, 0}, {0, 10, 0});
    const PlayRecord whole = Record({21, 5, 9, 2002, 5, 3, 777}, {0, -1, 0}, {0, -1, 0});
    PlayTable table(2);
    table.Set(0, whole);
    table.Set(0, packed);
    EXPECT_EQ(table[0], packed);
    table.Set(0, whole);
    table.Set(1, whole);
    PlayRecord other = whole;
    other.duration.seconds = -5;
    table.Set(0, other);
    EXPECT_EQ(table[0], other);
    EXPECT_EQ(table[1], whole);
}

TEST(PlayTable, ACopyOfTheFirstPlaysHoldsThemWhicheverWayTheyAreKept) {
    const PlayRecord packed = Record({21, 5, 9, 2002, 5, 3, 0}, {0, 10, 0}, {0, 10, 0});
    const PlayRecord whole = Record({21, 5, 9, 2002, 5, 3, 777}, {0, -1, 0}, {0, 9, 0});
    PlayTable table(4);
    table.Set(0, whole);
    table.Set(1, packed);
    // Lies past the two plays copied, so the copy must leave it out.
    table.Set(2, whole);
    PlayTable copy = table.First(2).Copy();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0], whole);
    EXPECT_EQ(copy[1], packed);
    table.Set(0, packed);  // the copy is a table of its own
    EXPECT_EQ(copy[0], whole);
}

TEST(PlayTable, ARecordsTextGivesTheValuesOfItsLines) {
    // The last stamp value has to be 0 here, since the text does not carry it and the comparison
    // would fail.
    PlayRecord r = Record({9, 5, 7, 2002, 10, 4, 0}, {1, 2, 3}, {123, 45, 6});
    std::string text = play_log::FormatRecord(r, 999);
    PlayTable table(1);
    table.SetFromText(0, text.data());
    EXPECT_EQ(table[0], r);
    // Asking for more plays than there are gives those there are.
    EXPECT_EQ(table.First(5).size(), 1u);
    EXPECT_TRUE(table.First(0).empty());
}

}  // namespace
}  // namespace tovi
