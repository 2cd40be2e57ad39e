// Reading a log back. A record the program wrote within its limits has a fixed shape: its text
// goes into the table as it stands, its digits read where they stand; every other record goes
// line by line through the general rules (the C library's atoi at each position), which give
// the same values for a record of that shape.

#include <algorithm>
#include <new>

#include "platform/core/line_reader.h"
#include "play_log.h"
#include "text_shape.h"

namespace tovi::play_log {
namespace {
// A record as the launcher writes it within the format's limits; '#' stands for a digit, every
// other character for itself.
constexpr std::string_view kRecordShape =
    "####-##-##,###:##:##\n####-##-##,###:##:##\n###:##:##\n###:##:##\n###\n";

constexpr TextShape<kRecordShape.size()> kRecord(kRecordShape);

int CountOfTail(std::string_view tail) {
    platform::LineReader reader(tail, kMaxLine);
    return platform::AtoiAt(reader.NextView().value_or(""), 0);
}
}  // namespace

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

std::optional<int> CountFromTail(std::string_view content) {
    if (content.empty()) return 0;
    if (content.size() < 4) return std::nullopt;
    return CountOfTail(content.substr(content.size() - 4));
}

std::optional<int> CountFromTail(const platform::ByteSource& log) {
    std::uint64_t size = log.Size();
    if (size == 0) return 0;
    if (size < 4) return std::nullopt;
    auto tail = log.Read(size - 4, 4);
    if (!tail) return std::nullopt;
    return CountOfTail(*tail);
}

LogContent ReadLog(const platform::ByteSource& log) {
    // A line takes at most kMaxLine bytes and its end, a CR with the byte after it.
    constexpr std::uint64_t kMostBytes = std::uint64_t{kMaxPlays} * 5 * (kMaxLine + 2);
    LogContent content;
    std::uint64_t size = log.Size();
    try {
        content.bytes = log.ReadBuffer(0, static_cast<std::size_t>(std::min(size, kMostBytes)));
    } catch (const std::bad_alloc&) {
        content.bytes.reset();
    }
    content.count = content.bytes && content.bytes->Size() == size
                        ? CountFromTail(content.bytes->View())
                        : CountFromTail(log);
    return content;
}

std::size_t ParseRecords(std::string_view bytes, PlayTable& out, std::size_t wanted) {
    std::size_t pos = 0;
    std::size_t n = 0;
    for (wanted = std::min(wanted, out.size()); n < wanted; ++n) {
        const char* p = bytes.data() + pos;
        if (bytes.size() - pos >= kRecordShape.size() && kRecord.Fits(p)) {
            out.SetFromText(n, p);
            pos += kRecordShape.size();
            continue;
        }
        platform::LineReader reader(bytes, kMaxLine, pos);
        std::optional<std::string_view> lines[5];
        for (auto& line : lines) line = reader.NextView();
        if (!lines[4]) break;  // the log holds fewer plays than its count says
        out.Set(n, PlayRecord{ParseStamp(*lines[0]), ParseStamp(*lines[1]), ParseSpan(*lines[2]),
                              ParseSpan(*lines[3])});
        pos = reader.Position();
    }
    return n;
}

}  // namespace tovi::play_log
