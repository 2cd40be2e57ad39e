#pragma once
// Pauses that take no time: each is recorded.

#include <vector>

#include "platform/sleeper.h"

namespace tovi::platform {

class FakeSleeper final : public Sleeper {
public:
    void Sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
    std::vector<int> sleeps;
};

}  // namespace tovi::platform
