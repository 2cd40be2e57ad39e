#pragma once
// Records every text shown (in UTF-8, for readable assertions) and answers questions from a script.

#include <deque>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace tovi::platform {

class FakePrompter final : public Prompter {
public:
    void Show(const std::string& cp932Text) override;
    bool Ask(const std::string& cp932Text) override;

    // Answers for the next questions, in order; a question beyond them is answered No.
    void Answer(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }
    // Every text shown or asked, in order, as UTF-8.
    std::vector<std::string> texts;
    std::vector<bool> wasQuestion;
    int unexpectedQuestions = 0;

private:
    std::deque<bool> answers_;
};

}  // namespace tovi::platform
