#pragma once
// The CD prompt as a test answers it: OK or closed, from a script; OK beyond it.

#include <deque>

#include "launcher/play/cd_prompt.h"

namespace tovi::test {

class FakeCdPrompt final : public CdPrompt {
public:
    bool Confirm() override {
        ++shown;
        if (answers.empty()) return true;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<bool> answers;
    int shown = 0;
};

}  // namespace tovi::test
