/*
 * Keeps calendar time as a count of seconds, converted to and from fields as UTC, so the host's
 * time zone never shifts a test.
 */
#include "fake_clock.h"

namespace tovi::platform {
namespace {
std::time_t Seconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return timegm(&t);
}
}  // namespace

std::tm FakeClock::NowLocal() { return LocalAt(calendar_); }

std::tm FakeClock::LocalAt(std::int64_t epochSeconds) {
    std::time_t at = static_cast<std::time_t>(epochSeconds);
    std::tm t{};
    gmtime_r(&at, &t);
    return t;
}

void FakeClock::Set(int year, int month, int day, int hour, int minute, int second) {
    std::time_t to = Seconds(year, month, day, hour, minute, second);
    // Going from 10:00:00 to 10:00:05 adds 5,000,000,000 nanoseconds; a step back adds nothing, as
    // steady time must not run backwards.
    if (to > calendar_) steady_ += std::int64_t{to - calendar_} * 1'000'000'000;
    calendar_ = to;
}

void FakeClock::ChangeCalendar(int year, int month, int day, int hour, int minute, int second) {
    calendar_ = Seconds(year, month, day, hour, minute, second);
}

}  // namespace tovi::platform
