#pragma once
// Records every text shown or asked (in UTF-8, for readable assertions) and answers questions
// from a script. A test takes the texts it expects; a text left untaken, or a question asked
// beyond the scripted answers, is unexpected, and the test support fails the test for it.

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/prompter.h"

namespace tovi::platform {

class FakePrompter final : public Prompter {
public:
    // Which button of a question Enter presses.
    enum class DefaultButton { Yes, No };

    void Show(const std::string& cp932Text) override;
    bool Ask(const std::string& cp932Text) override;
    // Recorded as the text followed by a line of its buttons, "[イメージを選ぶ][キャンセル]".
    std::size_t Choose(const std::string& cp932Text,
                       const std::vector<std::string>& cp932Buttons) override;
    bool AskDefaultNo(const std::string& cp932Text) override;

    // Answers for the next questions, in order.
    void Answer(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }
    // Buttons pressed for the next questions with buttons of their own, in order (an index).
    void Press(std::initializer_list<std::size_t> buttons) {
        presses_.insert(presses_.end(), buttons);
    }
    // The texts shown or asked since the last Take, in order; from now on they count as expected.
    std::vector<std::string> Take();
    // The default button of every question asked since the last TakeDefaults, in order.
    std::vector<DefaultButton> TakeDefaults();
    // What nobody expected: every text not taken, and a note for each question asked without a
    // scripted answer (it was answered No).
    std::vector<std::string> Unexpected() const;

private:
    bool Answered(const std::string& cp932Text, DefaultButton button);

    std::vector<std::string> pending_;
    std::vector<DefaultButton> defaults_;
    std::deque<bool> answers_;
    std::deque<std::size_t> presses_;
    std::vector<std::string> unscripted_;
};

}  // namespace tovi::platform
