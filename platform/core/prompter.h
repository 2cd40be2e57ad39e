#pragma once
// Every message box and yes/no question of the program goes through this one service: the window
// shows a message box, a test scripts the answers and reads back the texts.

#include <string>

namespace tovi::platform {

class Prompter {
public:
    virtual ~Prompter() = default;
    // A message with an OK button. The text is CP932.
    virtual void Show(const std::string& cp932Text) = 0;
    // A question with Yes and No buttons; true only for Yes.
    virtual bool Ask(const std::string& cp932Text) = 0;
};

}  // namespace tovi::platform
