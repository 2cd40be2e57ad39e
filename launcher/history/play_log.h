#pragma once
// The per-game log: five LF-ended lines a play, values at fixed character positions.
//   2002-05-03,021:05:09   start
//   2002-05-03,022:15:40   end
//   001:10:31              duration
//   012:34:56              running total
//   003                    number of the play
// The play count is read from the file's last four bytes alone. Spans of 1000 hours or more
// widen their hours' field ("1000:30:00").

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/byte_source.h"
#include "play_record.h"
#include "play_table.h"

namespace tovi::play_log {

inline constexpr std::size_t kMaxLine = 511;
// The count line keeps three digits inside the last four bytes.
inline constexpr int kMaxPlays = 999;

std::string FormatStamp(const DateTimeStamp& s);
std::string FormatSpan(const TimeSpanHms& t);
// The five lines of play number `number`.
std::string FormatRecord(const PlayRecord& r, int number);

DateTimeStamp ParseStamp(std::string_view line);
// Hours, minutes and seconds at their fixed positions; a span of 1000 hours or more, whose
// hours take more than three places, has its minutes and seconds after the colons instead.
TimeSpanHms ParseSpan(std::string_view line);

// True when the record, written as play `number`, reads back exactly: every value in its fixed
// position and the number within the last four bytes.
bool ReadsBack(const PlayRecord& r, int number);

// The count held in the last four bytes; nullopt for a file of 1 to 3 bytes. 0 for an empty one.
std::optional<int> CountFromTail(std::string_view content);
// The same read from the log's last four bytes alone, nullopt too when they cannot be read.
std::optional<int> CountFromTail(const platform::ByteSource& log);

// A log as it is loaded: its bytes from the start, as far as the most plays a log holds can
// reach (all of a shorter log, so a log of gigabytes is read no further than its plays need),
// and the count from its last four bytes, taken from the same read when that holds the whole
// file. Either is nullopt when it cannot be read or memory for it cannot be had.
struct LogContent {
    std::optional<int> count;
    std::optional<platform::ByteBuffer> bytes;
};
LogContent ReadLog(const platform::ByteSource& log);

// Reads records from the start of a log's bytes into the first entries of `out`, up to
// `wanted` of them or as many as the bytes hold five more lines for; the number read.
std::size_t ParseRecords(std::string_view bytes, PlayTable& out, std::size_t wanted);

}  // namespace tovi::play_log
