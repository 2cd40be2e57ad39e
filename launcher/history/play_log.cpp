/*
 * Writes a play as log text and can test that text before it is stored. The widths in the formats
 * are minimums, so a large value widens its field instead of being cut. ReadsBack finds out
 * whether the parsers still follow the result by parsing the bytes and comparing the values.
 */
#include "play_log.h"

#include <cstdio>

#include "platform/core/line_reader.h"

namespace tovi::play_log {

std::string FormatStamp(const DateTimeStamp& s) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d,%03d:%02d:%02d", s.year, s.month, s.day, s.hour,
                  s.minute, s.second);
    return buf;
}

std::string FormatSpan(const TimeSpanHms& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%03d:%02d:%02d", t.hours, t.minutes, t.seconds);
    return buf;
}

std::string FormatRecord(const PlayRecord& r, int number) {
    char count[16];
    std::snprintf(count, sizeof count, "%03d\n", number);
    return FormatStamp(r.start) + '\n' + FormatStamp(r.end) + '\n' + FormatSpan(r.duration) + '\n' +
           FormatSpan(r.runningTotal) + '\n' + count;
}

bool ReadsBack(const PlayRecord& r, int number) {
    if (number < 1 || number > kMaxPlays) return false;
    std::string bytes = FormatRecord(r, number);
    platform::LineReader reader(bytes, kMaxLine);
    auto stampBack = [&](const DateTimeStamp& want) {
        auto line = reader.Next();
        DateTimeStamp got = ParseStamp(line.value_or(""));
        DateTimeStamp plain = want;
        // The log text holds no serial, so a parsed stamp has 0 there.
        plain.serial = 0;
        return got == plain;
    };
    auto spanBack = [&](const TimeSpanHms& want) {
        auto line = reader.Next();
        return ParseSpan(line.value_or("")) == want;
    };
    // Both helpers take the next line from one reader, so these calls must keep the order of the
    // lines.
    if (!stampBack(r.start) || !stampBack(r.end) || !spanBack(r.duration) ||
        !spanBack(r.runningTotal))
        return false;
    // Play 12 ends in "012\n", exactly four bytes.
    return CountFromTail(bytes) == number;
}

}  // namespace tovi::play_log
