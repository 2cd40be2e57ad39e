/*
 * Builds the whole table in one string and leaves the writing of it to the caller. Each span fills
 * two cells, the bare seconds and the same count as h:mm:ss, so a row has seven cells to match the
 * header.
 */
#include "plays_csv.h"

#include <cstdio>

#include "span_text.h"

namespace tovi {
namespace {
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kLineEnd = "\r\n";

// "2002-05-03 21:05:09"
std::string StampText(const DateTimeStamp& t) {
    // Six numbers of at most 11 characters, five separators and the end mark come to 72.
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

void AddSpan(std::string& row, const TimeSpanHms& span) {
    std::int64_t seconds = SecondsOf(span);
    row += ',';
    row += std::to_string(seconds);
    row += ',';
    row += HmsText(seconds);
}
}  // namespace

std::string PlaysCsv(PlayTable::View plays) {
    std::string csv = kByteOrderMark;
    csv += kPlaysCsvHeader;
    csv += kLineEnd;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        PlayRecord play = plays[i];
        csv += std::to_string(i + 1);
        csv += ',';
        csv += StampText(play.start);
        csv += ',';
        csv += StampText(play.end);
        AddSpan(csv, play.duration);
        AddSpan(csv, play.runningTotal);
        csv += kLineEnd;
    }
    return csv;
}

}  // namespace tovi
