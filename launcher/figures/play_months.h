#pragma once
// A game's play time month by month, from the month of its first play to the current month,
// one entry a month, the months without a play too. A play counts whole in the month it started,
// however long it lasted; a negative span (the clock set back during a play, in an old log)
// counts as no time, though the play counts.

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "launcher/history/play_table.h"

namespace tovi::platform {
class Clock;
}

namespace tovi {

struct YearMonth {
    int year = 0;
    int month = 0;  // 1 to 12

    // Months counted from January of the year 0, so that the months between two are a
    // difference.
    int Serial() const { return year * 12 + (month - 1); }
    static YearMonth OfSerial(int serial) { return {serial / 12, serial % 12 + 1}; }
    auto operator<=>(const YearMonth&) const = default;
};

// The month of a start stamp; nullopt for a stamp no calendar holds (an edited log's month 0,
// a year outside 1 to 9999), which no month shows.
std::optional<YearMonth> MonthOf(const DateTimeStamp& stamp);
YearMonth CurrentMonth(platform::Clock& clock);

struct MonthFigures {
    YearMonth month;
    std::int64_t seconds = 0;  // the plays' time
    int plays = 0;

    bool operator==(const MonthFigures&) const = default;
};

// From the earliest month a play started in to `now`, or to the latest such month when the
// clock stands before it (a log from a computer whose clock ran ahead). Empty when no play has
// a month.
std::vector<MonthFigures> MonthsOfPlays(PlayTable::View plays, YearMonth now);

}  // namespace tovi
