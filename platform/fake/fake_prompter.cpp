#include "fake_prompter.h"

#include "platform/cp932.h"

namespace tovi::platform {

void FakePrompter::Show(const std::string& cp932Text) {
    texts.push_back(Cp932ToUtf8(cp932Text).value_or("<not CP932>"));
    wasQuestion.push_back(false);
}

bool FakePrompter::Ask(const std::string& cp932Text) {
    texts.push_back(Cp932ToUtf8(cp932Text).value_or("<not CP932>"));
    wasQuestion.push_back(true);
    if (answers_.empty()) {
        ++unexpectedQuestions;
        return false;
    }
    bool a = answers_.front();
    answers_.pop_front();
    return a;
}

}  // namespace tovi::platform
