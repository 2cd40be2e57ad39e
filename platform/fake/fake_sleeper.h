#pragma once
// Pauses that take no time: each is recorded.

#include <vector>

#include "platform/core/sleeper.h"

namespace tovi::platform {

class FakeSleeper final : public Sleeper {
public:
    void Sleep(int milliseconds) override { sleeps_.push_back(milliseconds); }
    // The pauses since the last take, in milliseconds.
    std::vector<int> TakeSleeps() {
        std::vector<int> taken;
        taken.swap(sleeps_);
        return taken;
    }

private:
    std::vector<int> sleeps_;
};

}  // namespace tovi::platform
