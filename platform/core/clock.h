#pragma once
// Time as a play needs it: the local calendar time, read once per stamp, for the start and end
// that are shown and written; and a steady clock for the span between them, which never jumps
// with a change of the clock and stands still while the machine sleeps.

#include <cstdint>
#include <ctime>

namespace tovi::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::tm NowLocal() = 0;
    // The local calendar time of a moment given in seconds since the epoch.
    virtual std::tm LocalAt(std::int64_t epochSeconds) = 0;
    // Nanoseconds of the steady clock (CLOCK_MONOTONIC): only differences mean anything.
    virtual std::int64_t SteadyNanoseconds() = 0;
};

class SystemClock final : public Clock {
public:
    std::tm NowLocal() override;
    std::tm LocalAt(std::int64_t epochSeconds) override;
    std::int64_t SteadyNanoseconds() override;
};

}  // namespace tovi::platform
