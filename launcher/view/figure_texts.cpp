/*
 * Turns a game's play records into fixed-format text. FigureText picks one play and one of its
 * values, and the Format functions lay values out with printf patterns, each in a local buffer.
 * Nothing is kept between calls.
 */
#include "figure_texts.h"

#include <cstdio>

namespace tovi {

std::string FigureText(const GameSlot& slot, Figure figure) {
    int n = slot.PlayCount();
    if (!slot.IsRegistered() || n <= 0) return figure == Figure::Count ? "***" : "***:**:**";
    // A count beyond the plays held (a table that could not be made) shows a play of nothing.
    auto plays = slot.Plays();
    // The play count is one-based, so a count of 3 reads plays[2]; the size check keeps a larger
    // count from reading past the end.
    auto at = static_cast<std::size_t>(n);
    PlayRecord latest = at <= plays.size() ? plays[at - 1] : PlayRecord{};
    switch (figure) {
        case Figure::ThisPlay:
            return FormatHmsText(latest.duration);
        case Figure::Total:
            return FormatHmsText(latest.runningTotal);
        case Figure::Average:
            // The guard at the top has already turned away counts of zero or less, so n is at
            // least 1 here.
            return FormatHmsText(TimeSpanHms::Average(latest.runningTotal, n));
        case Figure::Count:
            break;
    }
    return FormatCountText(n);
}

std::string FormatStartText(const DateTimeStamp& s) {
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

}  // namespace tovi
