#include "launcher/history/play_log.h"

#include <gtest/gtest.h>

namespace tovi {
namespace {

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
    DateTimeStamp s = play_log::ParseStamp("2002-10-04,009:05:07");
    EXPECT_EQ(s, (DateTimeStamp{9, 5, 7, 2002, 10, 4, 0}));
    // Separators are never looked at.
    EXPECT_EQ(play_log::ParseStamp("2002x10x04x009x05x07"), s);
    EXPECT_EQ(play_log::ParseSpan("012:34:56"), (TimeSpanHms{12, 34, 56}));
}

TEST(PlayLog, NegativeSpansPrintTheSignInsideTheFieldAndReadBack) {
    EXPECT_EQ(play_log::FormatSpan({0, 0, -30}), "000:00:-30");
    EXPECT_EQ(play_log::FormatSpan({0, -1, -30}), "000:-1:-30");
    EXPECT_EQ(play_log::ParseSpan("000:00:-30"), (TimeSpanHms{0, 0, -30}));
    EXPECT_EQ(play_log::ParseSpan("000:-1:-30"), (TimeSpanHms{0, -1, -30}));
}

TEST(PlayLog, SpansOf1000HoursAndMoreWidenTheHoursAndReadBack) {
    EXPECT_EQ(play_log::FormatSpan({1000, 30, 0}), "1000:30:00");
    EXPECT_EQ(play_log::ParseSpan("1000:30:00"), (TimeSpanHms{1000, 30, 0}));
    EXPECT_EQ(play_log::ParseSpan("123456:07:08"), (TimeSpanHms{123456, 7, 8}));
    // Within three places the positions stay fixed, whatever stands between them.
    EXPECT_EQ(play_log::ParseSpan("999:59:59"), (TimeSpanHms{999, 59, 59}));
    EXPECT_EQ(play_log::ParseSpan("012x34x56"), (TimeSpanHms{12, 34, 56}));
    EXPECT_EQ(play_log::ParseSpan("12:34:56"), (TimeSpanHms{12, 4, 6}));
    EXPECT_EQ(play_log::ParseSpan("-99:00:00"), (TimeSpanHms{-99, 0, 0}));
    // A widened line cut short keeps what it has.
    EXPECT_EQ(play_log::ParseSpan("1000"), (TimeSpanHms{1000, 0, 0}));
    EXPECT_EQ(play_log::ParseSpan("1000:5"), (TimeSpanHms{1000, 5, 0}));
}

TEST(PlayLog, CountComesFromTheLastFourBytesOnly) {
    EXPECT_EQ(play_log::CountFromTail(""), 0);
    EXPECT_EQ(play_log::CountFromTail("...\n010\n"), 10);
    EXPECT_EQ(play_log::CountFromTail("x\r\n123\r\n"), 23);   // CR LF: the last two digits
    EXPECT_EQ(play_log::CountFromTail("003\nab\n"), 0);       // bytes after the count line
    EXPECT_EQ(play_log::CountFromTail("003\n7\n"), 3);        // whatever the four bytes hold
    EXPECT_EQ(play_log::CountFromTail("1\n"), std::nullopt);  // too short to hold a count
    EXPECT_EQ(play_log::CountFromTail("123"), std::nullopt);
}

TEST(PlayLog, RecordsThatWouldReadBackWrongAreRecognised) {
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

}  // namespace
}  // namespace tovi
