/*
 * Reads the wall clock for calendar stamps and the monotonic clock for spans, the latter as one
 * nanosecond count.
 */
#include <time.h>

#include "clock.h"

namespace tovi::platform {

std::tm SystemClock::NowLocal() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::int64_t SystemClock::SteadyNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

}  // namespace tovi::platform
