/*
 * Checks the text form of play records in both directions: formatting a record, parsing its stamps
 * and spans, and taking the play count from a log's tail. Small tests pin single values down. The
 * bulk reader ParseRecords is then compared with ReadLineByLine, a plain reference that splits the
 * log with LineReader and parses each value by itself, so both must agree on odd shapes as well.
 */
#include "launcher/history/play_log.h"

#include <gtest/gtest.h>

#include "platform/core/line_reader.h"

namespace tovi {
namespace {

// The last stamp values, 12345 and 67890, have no place in the text. ReadsBack still accepts this
// record, so it does not count their loss as a difference.
PlayRecord Example() {
    PlayRecord r;
    r.start = DateTimeStamp{21, 5, 9, 2002, 5, 3, 12345};
    r.end = DateTimeStamp{22, 15, 40, 2002, 5, 3, 67890};
    r.duration = {1, 10, 31};
    r.runningTotal = {12, 34, 56};
    return r;
}

TEST(PlayLog, TheThirdPlayOfTheWorkedExampleByteForByte) {
    std::string bytes = play_log::FormatRecord(Example(), 3);
    EXPECT_EQ(bytes,
              "2002-05-03,021:05:09\n"
              "2002-05-03,022:15:40\n"
              "001:10:31\n"
              "012:34:56\n"
              "003\n");
    EXPECT_EQ(bytes.size(), 66u);
    EXPECT_TRUE(play_log::ReadsBack(Example(), 3));
}

TEST(PlayLog, ParsesFixedPositionsAndDropsTheSerial) {
    // Values stand at fixed offsets: year at 0, month at 5, day at 8, a three-digit hour at 11,
    // minute at 15, second at 18.
    DateTimeStamp s = play_log::ParseStamp("2002-10-04,009:05:07");
    EXPECT_EQ(s, (DateTimeStamp{9, 5, 7, 2002, 10, 4, 0}));
    // Separators are never looked at.
    EXPECT_EQ(play_log::ParseStamp("2002x10x04x009x05x07"), s);
    EXPECT_EQ(play_log::ParseSpan("012:34:56"), (TimeSpanHms{12, 34, 56}));
}

// The minutes have two places, which "-1" just fills. The seconds come last, so "-30" can run one
// character longer without moving another value.
TEST(PlayLog, NegativeSpansPrintTheSignInsideTheFieldAndReadBack) {
    EXPECT_EQ(play_log::FormatSpan({0, 0, -30}), "000:00:-30");
    EXPECT_EQ(play_log::FormatSpan({0, -1, -30}), "000:-1:-30");
    EXPECT_EQ(play_log::ParseSpan("000:00:-30"), (TimeSpanHms{0, 0, -30}));
    EXPECT_EQ(play_log::ParseSpan("000:-1:-30"), (TimeSpanHms{0, -1, -30}));
}

// Hours of four or more places push the minutes and seconds to the right, so these can no longer
// be read at their usual offsets.
TEST(PlayLog, SpansOf1000HoursAndMoreWidenTheHoursAndReadBack) {
    EXPECT_EQ(play_log::FormatSpan({1000, 30, 0}), "1000:30:00");
    EXPECT_EQ(play_log::ParseSpan("1000:30:00"), (TimeSpanHms{1000, 30, 0}));
    EXPECT_EQ(play_log::ParseSpan("123456:07:08"), (TimeSpanHms{123456, 7, 8}));
    // Within three places the positions stay fixed, whatever stands between them.
    EXPECT_EQ(play_log::ParseSpan("999:59:59"), (TimeSpanHms{999, 59, 59}));
    EXPECT_EQ(play_log::ParseSpan("012x34x56"), (TimeSpanHms{12, 34, 56}));
    // Two-digit hours do not shift the offsets: minutes are read from index 4, which holds "4:",
    // and seconds from index 7, which holds "6".
    EXPECT_EQ(play_log::ParseSpan("12:34:56"), (TimeSpanHms{12, 4, 6}));
    EXPECT_EQ(play_log::ParseSpan("-99:00:00"), (TimeSpanHms{-99, 0, 0}));
    // A widened line cut short keeps what it has.
    EXPECT_EQ(play_log::ParseSpan("1000"), (TimeSpanHms{1000, 0, 0}));
    EXPECT_EQ(play_log::ParseSpan("1000:5"), (TimeSpanHms{1000, 5, 0}));
}

// An empty log counts 0 plays, while one to three bytes give no count at all; callers have to tell
// these two apart.
TEST(PlayLog, CountComesFromTheLastFourBytesOnly) {
    EXPECT_EQ(play_log::CountFromTail(""), 0);
    EXPECT_EQ(play_log::CountFromTail("...\n010\n"), 10);
    EXPECT_EQ(play_log::CountFromTail("x\r\n123\r\n"), 23);   // CR LF: the last two digits
    // The last four bytes are "\nab\n", which hold no number, so the earlier 003 is not found.
    EXPECT_EQ(play_log::CountFromTail("003\nab\n"), 0);       // bytes after the count line
    // The last four bytes are "3\n7\n"; reading stops at the first line feed and gives 3, not 7.
    EXPECT_EQ(play_log::CountFromTail("003\n7\n"), 3);        // whatever the four bytes hold
    EXPECT_EQ(play_log::CountFromTail("1\n"), std::nullopt);  // too short to hold a count
    EXPECT_EQ(play_log::CountFromTail("123"), std::nullopt);
}

TEST(PlayLog, RecordsThatWouldReadBackWrongAreRecognised) {
    // The 1000th play fails because "1000\n" ends in "000\n", which counts as 0. Minutes of -10
    // fail because "000:-10:-5" has only "-1" in the two places for minutes. Hours of -100 pass
    // with minutes of -5, since the widened hours field takes the span off the fixed offsets.
    struct Case {
        const char* what;
        TimeSpanHms duration, total;
        int number;
        bool ok;
    } cases[] = {
        {"within the limits", {999, 59, 59}, {999, 59, 59}, 999, true},
        {"the 1000th play", {0, 1, 0}, {1, 0, 0}, 1000, false},
        {"a total of 1000 hours", {1, 0, 0}, {1000, 12, 34}, 4, true},
        {"a total of 123456 hours", {1, 0, 0}, {123456, 7, 8}, 4, true},
        {"a clock set back 90 seconds", {0, -1, -30}, {0, -1, -30}, 1, true},
        {"a clock set back 10 minutes", {0, -10, -5}, {0, -10, -5}, 1, false},
        {"a clock set back 99 hours", {-99, 0, 0}, {-99, 0, 0}, 1, true},
        {"a clock set back 100 hours", {-100, -5, -5}, {-100, -5, -5}, 1, true},
    };
    for (const Case& c : cases) {
        PlayRecord r = Example();
        r.duration = c.duration;
        r.runningTotal = c.total;
        EXPECT_EQ(play_log::ReadsBack(r, c.number), c.ok) << c.what;
    }
}

// The records of a log as the general rules read them: five lines each, values at their places.
std::vector<PlayRecord> ReadLineByLine(std::string_view bytes) {
    std::vector<PlayRecord> records;
    platform::LineReader reader(bytes, play_log::kMaxLine);
    while (true) {
        std::optional<std::string> lines[5];
        // Takes five lines at a time. The count line is read to keep step, but its value is not
        // used.
        for (auto& line : lines) line = reader.Next();
        // If the fifth line is missing the log ended inside a record or right after one; a partial
        // record is dropped.
        if (!lines[4]) return records;
        records.push_back({play_log::ParseStamp(*lines[0]), play_log::ParseStamp(*lines[1]),
                           play_log::ParseSpan(*lines[2]), play_log::ParseSpan(*lines[3])});
    }
}

TEST(PlayLog, EveryRecordReadsAsItsLinesDoWhateverItsShape) {
    const std::string wellFormed = play_log::FormatRecord(Example(), 3);
    // Odd records are often followed by a well-formed one, because a reader stepping 66 bytes at a
    // time would lose its place there: the CR LF record has 71 bytes, and the one with a
    // four-digit count has 67.
    struct Case {
        const char* what;
        std::string log;
    } cases[] = {
        {"well-formed", wellFormed + wellFormed},
        {"CR LF line ends",
         "2002-05-03,021:05:09\r\n2002-05-03,022:15:40\r\n001:10:31\r\n"
         "012:34:56\r\n003\r\n" +
             wellFormed},
        {"a negative span",
         "2002-05-03,021:05:09\n2002-05-03,021:04:39\n000:00:-30\n"
         "000:-1:-30\n001\n" +
             wellFormed},
        {"a total of 1000 hours", wellFormed + "2002-05-03,021:05:09\n2002-05-03,022:15:40\n"
                                               "001:10:31\n1000:30:00\n004\n"},
        {"other separators",
         "2002x05x03x021x05x09\n2002-05-03,022:15:40\n001:10:31\n"
         "012:34:56\n003\n"},
        {"a letter for a digit",
         "2002-05-03,021:05:0x\n2002-05-03,022:15:40\n001:1a:31\n"
         "012:34:56\n003\n"},
        {"a four-digit count", wellFormed.substr(0, 62) + "1000\n" + wellFormed},
        {"a blank before a value",
         " 002-05-03,021:05:09\n2002-05-03,022:15:40\n 01:10:31\n"
         "012:34:56\n003\n"},
        {"a short year",
         "02-05-03,021:05:09\n2002-05-03,022:15:40\n001:10:31\n012:34:56\n"
         "003\n"},
        {"a last record cut short", wellFormed + wellFormed.substr(0, 40)},
        {"a line past the limit", std::string(600, '7') + "\n" + wellFormed},
    };
    for (const Case& c : cases) {
        std::vector<PlayRecord> want = ReadLineByLine(c.log);
        // Two spare entries let a surplus record show up in the returned count; a table of the
        // exact size would cut it off unnoticed.
        PlayTable table(want.size() + 2);
        ASSERT_EQ(play_log::ParseRecords(c.log, table, table.size()), want.size()) << c.what;
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(table[i], want[i]) << c.what;
    }
}

// The smaller limit wins: two wanted leaves the third entry at its default, and ten wanted stops
// at the table's three although the log holds four.
TEST(PlayLog, RecordsAreReadNoFurtherThanWantedOrTheTableReaches) {
    std::string log;
    for (int i = 1; i <= 4; ++i) log += play_log::FormatRecord(Example(), i);
    PlayTable table(3);
    EXPECT_EQ(play_log::ParseRecords(log, table, 2), 2u);
    EXPECT_EQ(table[2], PlayRecord{});
    EXPECT_EQ(play_log::ParseRecords(log, table, 10), 3u);
}

}  // namespace
}  // namespace tovi
