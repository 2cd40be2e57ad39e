/*
 * Sorts plays into one entry a month in two passes: the first finds the earliest and latest month,
 * the second adds each play to its month. Both passes ask MonthOf which plays have a month, so the
 * second meets none outside the range the first found. A month's place in the result is its serial
 * less the first month's.
 */
#include "play_months.h"

#include <algorithm>
#include <ctime>

#include "platform/core/clock.h"
#include "span_text.h"

namespace tovi {
namespace {
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
}  // namespace

std::optional<YearMonth> MonthOf(const DateTimeStamp& stamp) {
    if (stamp.year < kFirstYear || stamp.year > kLastYear || stamp.month < 1 || stamp.month > 12)
        return std::nullopt;
    return YearMonth{stamp.year, stamp.month};
}

YearMonth CurrentMonth(platform::Clock& clock) {
    std::tm now = clock.NowLocal();
    YearMonth month{now.tm_year + 1900, now.tm_mon + 1};
    // Years compare before months, so a clock outside the years 1 to 9999 gives the nearest end of
    // that range.
    return std::clamp(month, YearMonth{kFirstYear, 1}, YearMonth{kLastYear, 12});
}

std::vector<MonthFigures> MonthsOfPlays(PlayTable::View plays, YearMonth now) {
    // The range of months first, then each play into its month.
    std::optional<YearMonth> first;
    std::optional<YearMonth> last;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        auto month = MonthOf(plays[i].start);
        if (!month) continue;
        first = first ? std::min(*first, *month) : *month;
        last = last ? std::max(*last, *month) : *month;
    }
    if (!first) return {};
    int from = first->Serial();
    int to = std::max(last->Serial(), now.Serial());
    // From November 2002 to February 2003 the serials run from 24034 to 24037, which makes four
    // entries.
    std::vector<MonthFigures> months(static_cast<std::size_t>(to - from + 1));
    for (std::size_t k = 0; k < months.size(); ++k)
        months[k].month = YearMonth::OfSerial(from + static_cast<int>(k));
    for (std::size_t i = 0; i < plays.size(); ++i) {
        PlayRecord play = plays[i];
        auto month = MonthOf(play.start);
        if (!month) continue;
        MonthFigures& figures = months[static_cast<std::size_t>(month->Serial() - from)];
        figures.seconds += std::max<std::int64_t>(SecondsOf(play.duration), 0);
        ++figures.plays;
    }
    return months;
}

}  // namespace tovi
