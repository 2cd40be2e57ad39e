/*
 * Makes stamps from calendar time and gives each a count of seconds, so that two stamps can be
 * subtracted. FromCalendar fills the calendar fields before it calls ComputeSerial, which reads
 * them.
 */
#include "date_time_stamp.h"

#include "platform/core/clock.h"

namespace tovi {

void DateTimeStamp::StampNow(platform::Clock& clock) { *this = FromCalendar(clock.NowLocal()); }

DateTimeStamp DateTimeStamp::FromCalendar(const std::tm& t) {
    DateTimeStamp s;
    s.year = t.tm_year + 1900;
    s.month = t.tm_mon + 1;
    s.day = t.tm_mday;
    s.hour = t.tm_hour;
    s.minute = t.tm_min;
    s.second = t.tm_sec;
    s.serial = s.ComputeSerial();
    return s;
}

bool DateTimeStamp::IsLeapYear(int32_t y) {
    if (y % 400 == 0) return true;
    if (y % 100 == 0) return false;
    return y % 4 == 0;
}

int32_t DateTimeStamp::ComputeSerial() const {
    static constexpr int32_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Leap years from 1 to n. It is called with the year before, as the year's own leap day comes
    // in with February in monthsBefore: 2004-02-29 is day 2005 and 2004-03-01 day 2006.
    auto leapDays = [](int32_t n) { return n / 4 - n / 100 + n / 400; };
    int32_t monthsBefore = 0;
    // The bound of 12 keeps a larger month from reading past the table.
    for (int32_t m = 1; m < month && m <= 12; ++m)
        monthsBefore += (m == 2 && IsLeapYear(year)) ? 29 : kMonthDays[m - 1];
    // Unsigned arithmetic gives the 32-bit wrap-around without undefined overflow.
    uint32_t days = static_cast<uint32_t>(year - 2000) * 365u +
                    static_cast<uint32_t>(leapDays(year - 1)) +
                    static_cast<uint32_t>(monthsBefore) + static_cast<uint32_t>(day);
    uint32_t s =
        ((days * 24u + static_cast<uint32_t>(hour)) * 60u + static_cast<uint32_t>(minute)) * 60u +
        static_cast<uint32_t>(second);
    return static_cast<int32_t>(s);
}

}  // namespace tovi
