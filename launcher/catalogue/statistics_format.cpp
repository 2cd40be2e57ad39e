// The texts of the statistics fields and the history list, for the current slot.

#include "statistics_format.h"

#include <cstdio>

#include "tovi_doc.h"

namespace tovi {

std::string FormatStartText(const DateTimeStamp& s) {
    // Six ints of at most 11 characters, five separators and the end byte take 72 bytes, so no
    // value is cut short.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d,%3d:%02d:%02d", s.year, s.month, s.day, s.hour,
                  s.minute, s.second);
    return buf;
}

std::string FormatHmsText(const TimeSpanHms& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%3d:%02d:%02d", t.hours, t.minutes, t.seconds);
    return buf;
}

std::string FormatCountText(int count) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", count);
    return buf;
}

PlayRecord ToviDoc::Play(int n) const {
    auto plays = CurrentSlot().Plays();
    // Plays count from 1: with three plays, n = 3 reads index 2, while n = 0 or n = 4 gives a
    // default PlayRecord, so the texts below show its default values instead of reading outside
    // the list.
    if (n < 1 || static_cast<std::size_t>(n) > plays.size()) return PlayRecord{};
    return plays[static_cast<std::size_t>(n - 1)];
}

std::string ToviDoc::FormatStartStamp(int n) const { return FormatStartText(Play(n).start); }

std::string ToviDoc::FormatPlayTime(int n) const { return FormatHmsText(Play(n).duration); }

std::string ToviDoc::FormatTotalTime(int n) const { return FormatHmsText(Play(n).runningTotal); }

std::string ToviDoc::FormatAverageTime(int n) const {
    // The divisor is n itself, so this is the average as it stood after play n, not over the whole
    // history.
    return FormatHmsText(TimeSpanHms::Average(Play(n).runningTotal, n));
}

std::string ToviDoc::FormatPlayCount() const { return FormatCountText(CurrentSlot().PlayCount()); }

}  // namespace tovi
