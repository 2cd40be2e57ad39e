#include "play_log.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/line_reader.h"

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

DateTimeStamp ParseStamp(std::string_view line) {
    DateTimeStamp s;
    s.year = platform::AtoiAt(line, 0);
    s.month = platform::AtoiAt(line, 5);
    s.day = platform::AtoiAt(line, 8);
    s.hour = platform::AtoiAt(line, 11);
    s.minute = platform::AtoiAt(line, 15);
    s.second = platform::AtoiAt(line, 18);
    s.serial = 0;
    return s;
}

TimeSpanHms ParseSpan(std::string_view line) {
    // The hours' field: a sign and the digits after it.
    std::size_t hoursEnd = !line.empty() && (line[0] == '-' || line[0] == '+') ? 1 : 0;
    while (hoursEnd < line.size() && line[hoursEnd] >= '0' && line[hoursEnd] <= '9') ++hoursEnd;
    if (hoursEnd <= 3) {
        // Within three places, as every span up to 999 hours is written: fixed positions.
        return TimeSpanHms{platform::AtoiAt(line, 0), platform::AtoiAt(line, 4),
                           platform::AtoiAt(line, 7)};
    }
    // 1000 hours or more: the minutes and seconds follow the colons.
    auto minutes = line.find(':', hoursEnd);
    auto seconds = minutes == std::string_view::npos ? minutes : line.find(':', minutes + 1);
    auto after = [&](std::size_t colon) {
        return colon == std::string_view::npos ? 0 : platform::AtoiAt(line, colon + 1);
    };
    return TimeSpanHms{platform::AtoiAt(line, 0), after(minutes), after(seconds)};
}

bool ReadsBack(const PlayRecord& r, int number) {
    if (number < 1 || number > kMaxPlays) return false;
    std::string bytes = FormatRecord(r, number);
    platform::LineReader reader(bytes, kMaxLine);
    auto stampBack = [&](const DateTimeStamp& want) {
        auto line = reader.Next();
        DateTimeStamp got = ParseStamp(line.value_or(""));
        DateTimeStamp plain = want;
        plain.serial = 0;
        return got == plain;
    };
    auto spanBack = [&](const TimeSpanHms& want) {
        auto line = reader.Next();
        return ParseSpan(line.value_or("")) == want;
    };
    if (!stampBack(r.start) || !stampBack(r.end) || !spanBack(r.duration) ||
        !spanBack(r.runningTotal))
        return false;
    return CountFromTail(bytes) == number;
}

std::optional<int> CountFromTail(std::string_view content) {
    return CountFromTail(platform::MemoryBytes(content));
}

std::optional<int> CountFromTail(const platform::ByteSource& log) {
    std::uint64_t size = log.Size();
    if (size == 0) return 0;
    if (size < 4) return std::nullopt;
    auto tail = log.Read(size - 4, 4);
    if (!tail) return std::nullopt;
    platform::LineReader reader(*tail, kMaxLine);
    return platform::AtoiAt(reader.Next().value_or(""), 0);
}

std::optional<std::string> ReadRecordBytes(const platform::ByteSource& log, int records) {
    // A line takes at most kMaxLine bytes and its end, a CR with the byte after it.
    constexpr std::uint64_t kMostPerRecord = 5 * (kMaxLine + 2);
    std::uint64_t want =
        static_cast<std::uint64_t>(std::clamp(records, 0, kMaxPlays)) * kMostPerRecord;
    try {
        return log.Read(0, static_cast<std::size_t>(std::min(log.Size(), want)));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace tovi::play_log
