#pragma once
// A local date and time with a seconds count. Only differences of two counts are used, so the
// count's origin does not matter; it wraps around at 32 bits as the stored logs always did.

#include <cstdint>
#include <ctime>

namespace tovi::platform {
class Clock;
}

namespace tovi {

struct DateTimeStamp {
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t serial = 0;  // 0 in stamps read back from a log

    // All six fields come from one reading of the clock.
    void StampNow(platform::Clock& clock);
    // The stamp of a local calendar time, with its seconds count.
    static DateTimeStamp FromCalendar(const std::tm& local);
    static bool IsLeapYear(int32_t year);
    int32_t ComputeSerial() const;

    bool operator==(const DateTimeStamp&) const = default;
};

}  // namespace tovi
