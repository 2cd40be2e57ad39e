#pragma once
// A clock the test sets; each reading can also move it on.

#include "platform/clock.h"

namespace tovi::platform {

class FakeClock final : public Clock {
public:
    std::tm NowLocal() override { return now; }
    // Sets the time as the fields of a local calendar time.
    void Set(int year, int month, int day, int hour, int minute, int second) {
        now = std::tm{};
        now.tm_year = year - 1900;
        now.tm_mon = month - 1;
        now.tm_mday = day;
        now.tm_hour = hour;
        now.tm_min = minute;
        now.tm_sec = second;
    }
    std::tm now{};
};

}  // namespace tovi::platform
