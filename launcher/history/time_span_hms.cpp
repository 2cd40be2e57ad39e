/*
 * Converts spans to one signed count of seconds, calculates on that, and splits the result again
 * through Normalize.
 */
#include "time_span_hms.h"

#include "date_time_stamp.h"

namespace tovi {
namespace {
// 32-bit sums and products as the program always computed them, wrapping instead of trapping.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

int32_t TimeSpanHms::ToSeconds(const TimeSpanHms& t) {
    return Wrap(int64_t{t.hours} * 3600 + int64_t{t.minutes} * 60 + t.seconds);
}

TimeSpanHms TimeSpanHms::Normalize(int32_t s) {
    // Division truncates toward zero, so each part takes the sign of s: -3661 gives -1, -1, -1.
    int32_t r = s % 3600;
    return TimeSpanHms{s / 3600, r / 60, r % 60};
}

TimeSpanHms TimeSpanHms::Elapsed(const DateTimeStamp& start, const DateTimeStamp& end) {
    // Only the serials count here; the calendar fields are not looked at.
    return Normalize(Wrap(int64_t{end.serial} - start.serial));
}

TimeSpanHms TimeSpanHms::OfNanoseconds(std::int64_t nanoseconds) {
    // Part seconds are dropped, and clamping before the cast keeps the value within 32 bits.
    std::int64_t seconds = nanoseconds / 1'000'000'000;
    if (seconds < 0) seconds = 0;
    if (seconds > INT32_MAX) seconds = INT32_MAX;
    return Normalize(static_cast<int32_t>(seconds));
}

TimeSpanHms TimeSpanHms::Add(const TimeSpanHms& a, const TimeSpanHms& b) {
    return Normalize(Wrap(int64_t{ToSeconds(a)} + ToSeconds(b)));
}

TimeSpanHms TimeSpanHms::Average(const TimeSpanHms& total, int32_t n) {
    if (n == 0) return TimeSpanHms{};
    int32_t t = ToSeconds(total);
    if (n == -1 && t == INT32_MIN) return Normalize(t);  // the one quotient that overflows
    return Normalize(t / n);
}

}  // namespace tovi
