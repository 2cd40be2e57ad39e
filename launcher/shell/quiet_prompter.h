#pragma once
// The launcher's messages once the session has ended: nobody is left to answer them. Until
// Silence() every message and question is passed on; from then on nothing is shown, every
// question is answered No and every question with buttons of its own its last button.

#include "platform/core/prompter.h"

namespace tovi {

class QuietPrompter final : public platform::Prompter {
public:
    explicit QuietPrompter(platform::Prompter& shown) : shown_(shown) {}
    void Silence() { silent_ = true; }
    void Show(const std::string& cp932Text) override {
        if (!silent_) shown_.Show(cp932Text);
    }
    bool Ask(const std::string& cp932Text) override { return !silent_ && shown_.Ask(cp932Text); }
    std::size_t Choose(const std::string& cp932Text,
                       const std::vector<std::string>& cp932Buttons) override {
        if (silent_) return Prompter::Choose(cp932Text, cp932Buttons);
        return shown_.Choose(cp932Text, cp932Buttons);
    }
    bool AskDefaultNo(const std::string& cp932Text) override {
        return !silent_ && shown_.AskDefaultNo(cp932Text);
    }

private:
    platform::Prompter& shown_;
    bool silent_ = false;
};

}  // namespace tovi
