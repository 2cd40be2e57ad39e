#pragma once
// The prompt to put a game's disc in or take it out: the window shows a small dialog, a test
// scripts the answer.

namespace tovi {

class CdPrompt {
public:
    virtual ~CdPrompt() = default;
    // Shows the prompt modally; true when the user pressed OK, false when it was closed.
    virtual bool Confirm() = 0;
};

}  // namespace tovi
