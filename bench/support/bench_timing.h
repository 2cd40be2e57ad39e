#pragma once
// The steady clock every benchmark times with.

#include <time.h>

namespace tovi::bench {

// Seconds on the steady clock.
inline double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace tovi::bench
