#pragma once
// The application icon, which the window and every message box and dialog show in their frames,
// set when first needed: once the window is on the screen (reading its pictures would only delay
// the window's first look), or just before a message box that comes first, which the prompter
// below passes on.

#include "platform/core/prompter.h"

namespace tovi {

class AppIconLater {
public:
    // Sets it, the first time.
    void Set();

private:
    bool set_ = false;
};

// Every message and question passed on, the application icon set before the first.
class IconBeforeMessages final : public platform::Prompter {
public:
    IconBeforeMessages(platform::Prompter& shown, AppIconLater& icon)
        : shown_(shown), icon_(icon) {}
    void Show(const std::string& cp932Text) override {
        icon_.Set();
        shown_.Show(cp932Text);
    }
    bool Ask(const std::string& cp932Text) override {
        icon_.Set();
        return shown_.Ask(cp932Text);
    }
    // Passed on as they were put: the base's stand-ins would lose a question's No default and
    // its own buttons.
    bool AskDefaultNo(const std::string& cp932Text) override {
        icon_.Set();
        return shown_.AskDefaultNo(cp932Text);
    }
    std::size_t Choose(const std::string& cp932Text,
                       const std::vector<std::string>& cp932Buttons) override {
        icon_.Set();
        return shown_.Choose(cp932Text, cp932Buttons);
    }

private:
    platform::Prompter& shown_;
    AppIconLater& icon_;
};

}  // namespace tovi
