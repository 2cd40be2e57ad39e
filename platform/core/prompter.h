#pragma once
// Every message box and yes/no question of the program goes through this one service: the window
// shows a message box, a test scripts the answers and reads back the texts.

#include <string>
#include <vector>

namespace tovi::platform {

class Prompter {
public:
    virtual ~Prompter() = default;
    // A message with an OK button. The text is CP932.
    virtual void Show(const std::string& cp932Text) = 0;
    // A question with Yes and No buttons; true only for Yes. Yes is the default button.
    virtual bool Ask(const std::string& cp932Text) = 0;
    // A question with buttons of its own (CP932 texts, in the order shown): the index of the
    // button pressed. The last one changes nothing (a cancel); Escape and the close box stand
    // for it, and a prompter that cannot put the question answers with it.
    virtual std::size_t Choose(const std::string& cp932Text,
                               const std::vector<std::string>& cp932Buttons) {
        (void)cp932Text;
        return cp932Buttons.empty() ? 0 : cp932Buttons.size() - 1;
    }
    // The same question with No as the default button, the one Enter presses: for a question
    // whose Yes removes what the user has. A prompter that cannot say which button is the
    // default asks it as Ask does.
    virtual bool AskDefaultNo(const std::string& cp932Text) { return Ask(cp932Text); }
};

}  // namespace tovi::platform
