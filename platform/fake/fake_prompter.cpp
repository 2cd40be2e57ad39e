/*
 * Keeps what was asked apart from how it is answered: a text joins pending_ before the script is
 * consulted, so a question that finds no answer is recorded too. Yes/no questions and questions
 * with their own buttons draw on separate queues. Take empties pending_, while the notes in
 * unscripted_ are never cleared, so Unexpected keeps reporting them.
 */
#include "fake_prompter.h"

#include <utility>

#include "platform/core/cp932.h"

namespace tovi::platform {

void FakePrompter::Show(const std::string& cp932Text) {
    pending_.push_back(Cp932ToUtf8(cp932Text).value_or("<not CP932>"));
}

bool FakePrompter::Ask(const std::string& cp932Text) {
    return Answered(cp932Text, DefaultButton::Yes);
}

bool FakePrompter::AskDefaultNo(const std::string& cp932Text) {
    return Answered(cp932Text, DefaultButton::No);
}

bool FakePrompter::Answered(const std::string& cp932Text, DefaultButton button) {
    // The default button is only noted for TakeDefaults; it has no effect on the answer returned.
    defaults_.push_back(button);
    pending_.push_back(Cp932ToUtf8(cp932Text).value_or("<not CP932>"));
    if (answers_.empty()) {
        unscripted_.push_back("question without a scripted answer: " + pending_.back());
        return false;
    }
    bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::size_t FakePrompter::Choose(const std::string& cp932Text,
                                 const std::vector<std::string>& cp932Buttons) {
    std::string shown = Cp932ToUtf8(cp932Text).value_or("<not CP932>") + "\n";
    for (const auto& button : cp932Buttons)
        shown += "[" + Cp932ToUtf8(button).value_or("<not CP932>") + "]";
    pending_.push_back(shown);
    // With no buttons the index falls back to 0 instead of wrapping below zero. Scripted presses
    // are capped at this value: with three buttons last is 2, so a press of 5 returns 2.
    std::size_t last = cp932Buttons.empty() ? 0 : cp932Buttons.size() - 1;
    if (presses_.empty()) {
        unscripted_.push_back("question without a scripted button: " + shown);
        return last;
    }
    std::size_t pressed = presses_.front();
    presses_.pop_front();
    return pressed > last ? last : pressed;
}

std::vector<FakePrompter::DefaultButton> FakePrompter::TakeDefaults() {
    return std::exchange(defaults_, {});
}

std::vector<std::string> FakePrompter::Take() {
    std::vector<std::string> taken;
    taken.swap(pending_);
    return taken;
}

std::vector<std::string> FakePrompter::Unexpected() const {
    std::vector<std::string> out;
    for (const auto& text : pending_) out.push_back("message nobody expected: " + text);
    out.insert(out.end(), unscripted_.begin(), unscripted_.end());
    return out;
}

}  // namespace tovi::platform
