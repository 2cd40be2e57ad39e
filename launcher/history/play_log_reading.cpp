// Reading a log back. A record the program wrote within its limits has a fixed shape: its text
// goes into the table as it stands, its digits read where they stand; every other record goes
// line by line through the general rules (the C library's atoi at each position), which give
// the same values for a record of that shape.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "platform/line_reader.h"
#include "play_log.h"

namespace tovi::play_log {
namespace {
// '#' stands for a digit, every other character for itself.
constexpr std::string_view kRecordShape =
    "####-##-##,###:##:##\n####-##-##,###:##:##\n###:##:##\n###:##:##\n###\n";

// A shape checked eight bytes at a time: at a digit position the high half of the byte must
// be 3 and the low half at most 9, every other byte must be its own character.
template <std::size_t N>
class Shape {
    static_assert(N >= 8);

public:
    explicit constexpr Shape(std::string_view text) {
        for (std::size_t w = 0; w < kWords; ++w) {
            for (std::size_t b = 0; b < 8; ++b) {
                auto c = static_cast<unsigned char>(text[WordAt(w) + b]);
                int shift = std::endian::native == std::endian::little
                                ? 8 * static_cast<int>(b)
                                : 56 - 8 * static_cast<int>(b);
                if (c == '#') {
                    expect_[w] |= std::uint64_t{0x30} << shift;
                    care_[w] |= std::uint64_t{0xF0} << shift;
                    digit_[w] |= std::uint64_t{0x0F} << shift;
                } else {
                    expect_[w] |= std::uint64_t{c} << shift;
                    care_[w] |= std::uint64_t{0xFF} << shift;
                }
            }
        }
    }
    // Whether the N bytes at `p` have the shape.
    bool Fits(const char* p) const { return Differs(p, std::make_index_sequence<kWords>()) == 0; }

private:
    static constexpr std::size_t kWords = (N + 7) / 8;
    // Every eighth byte; the last word ends with the shape, overlapping the one before it.
    static constexpr std::size_t WordAt(std::size_t w) { return w + 1 < kWords ? 8 * w : N - 8; }
    std::uint64_t expect_[kWords] = {};
    std::uint64_t care_[kWords] = {};
    std::uint64_t digit_[kWords] = {};

    // Written out word by word, so no loop is left to run.
    template <std::size_t... W>
    std::uint64_t Differs(const char* p, std::index_sequence<W...>) const {
        return (Differs(p, W) | ...);
    }
    std::uint64_t Differs(const char* p, std::size_t w) const {
        constexpr std::uint64_t kSix = 0x0606060606060606;
        std::uint64_t v;
        std::memcpy(&v, p + WordAt(w), 8);
        // A low half above 9 carries into the high half once 6 is added to it.
        return ((v ^ expect_[w]) & care_[w]) |
               (((v & digit_[w]) + (kSix & digit_[w])) & (digit_[w] << 4));
    }
};

constexpr Shape<kRecordShape.size()> kRecord(kRecordShape);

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
        content.bytes = log.Read(0, static_cast<std::size_t>(std::min(size, kMostBytes)));
    } catch (const std::bad_alloc&) {
        content.bytes.reset();
    }
    content.count = content.bytes && content.bytes->size() == size ? CountFromTail(*content.bytes)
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
