/*
 * Converts epoch seconds to local calendar time, the present moment taking the same path as a
 * given one, and reads the monotonic clock in nanoseconds.
 */
#include <time.h>

#include "clock.h"

namespace tovi::platform {

std::tm SystemClock::NowLocal() { return LocalAt(std::time(nullptr)); }

std::tm SystemClock::LocalAt(std::int64_t epochSeconds) {
    std::time_t at = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&at, &local);
    return local;
}

std::int64_t SystemClock::SteadyNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

}  // namespace tovi::platform
