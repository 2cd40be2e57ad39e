#pragma once
// A clock the test sets. Setting it is time passing: the calendar and the steady clock move on
// together. Changing the calendar alone is a change of the clock (daylight saving, a time sync,
// a hand correction) or a night of sleep: the steady clock stands still meanwhile.

#include <ctime>

#include "platform/core/clock.h"

namespace tovi::platform {

class FakeClock final : public Clock {
public:
    std::tm NowLocal() override;
    // Seconds since the epoch shown as if the local time were UTC, like the fake's calendar.
    std::tm LocalAt(std::int64_t epochSeconds) override;
    std::int64_t SteadyNanoseconds() override { return steady_; }

    // Time passes until this local calendar time (backwards too: then the steady clock stands).
    void Set(int year, int month, int day, int hour, int minute, int second);
    // The calendar alone shows this time now.
    void ChangeCalendar(int year, int month, int day, int hour, int minute, int second);

private:
    // The calendar as seconds, counted as if the local time were UTC: only its fields matter.
    std::time_t calendar_ = 0;
    std::int64_t steady_ = 0;
};

}  // namespace tovi::platform
