#pragma once
// A signed span of hours, minutes and seconds. Normalized, minutes and seconds lie within
// -59..59 and carry the sign of the whole span; the hours are unbounded.

#include <cstdint>

namespace tovi {

struct DateTimeStamp;

struct TimeSpanHms {
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;

    static int32_t ToSeconds(const TimeSpanHms& t);
    static TimeSpanHms Normalize(int32_t s);
    static TimeSpanHms Elapsed(const DateTimeStamp& start, const DateTimeStamp& end);
    // A measured length of time in whole seconds; never negative, and bounded to what the
    // seconds count holds.
    static TimeSpanHms OfNanoseconds(std::int64_t nanoseconds);
    static TimeSpanHms Add(const TimeSpanHms& a, const TimeSpanHms& b);
    // The remainder of seconds is dropped; 0:00:00 over no plays.
    static TimeSpanHms Average(const TimeSpanHms& total, int32_t n);

    bool operator==(const TimeSpanHms&) const = default;
};

}  // namespace tovi
