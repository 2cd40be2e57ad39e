#pragma once
// The local calendar time, read once per stamp.

#include <ctime>

namespace tovi::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::tm NowLocal() = 0;
};

class SystemClock final : public Clock {
public:
    std::tm NowLocal() override;
};

}  // namespace tovi::platform
