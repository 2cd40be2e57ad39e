#pragma once
// A clock the test sets.

#include "platform/clock.h"

namespace tovi::platform {

class FakeClock final : public Clock {
public:
    std::tm NowLocal() override { return now_; }
    // Sets the time as the fields of a local calendar time.
    void Set(int year, int month, int day, int hour, int minute, int second) {
        now_ = std::tm{};
        now_.tm_year = year - 1900;
        now_.tm_mon = month - 1;
        now_.tm_mday = day;
        now_.tm_hour = hour;
        now_.tm_min = minute;
        now_.tm_sec = second;
    }

private:
    std::tm now_{};
};

}  // namespace tovi::platform
