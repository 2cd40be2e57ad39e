#pragma once
// The CD prompt as a test answers it: OK or closed, from a script; OK beyond it.

#include <deque>
#include <initializer_list>

#include "launcher/play/cd_prompt.h"

namespace tovi::test {

class FakeCdPrompt final : public CdPrompt {
public:
    bool Confirm() override {
        ++shown_;
        if (answers_.empty()) return true;
        bool a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // Answers for the next showings: true for OK, false for closed.
    void Answer(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }
    int Shown() const { return shown_; }

private:
    std::deque<bool> answers_;
    int shown_ = 0;
};

}  // namespace tovi::test
