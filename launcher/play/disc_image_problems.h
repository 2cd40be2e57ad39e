#pragma once
// What the user is told when a game's disc image cannot be attached for a play, cannot be
// detached after it, or when the game's drive letter cannot be lent to it under Wine.

#include <string>

#include "platform/discs/disc_images.h"
#include "platform/wine/wine_lent_letter.h"

namespace tovi {

// The message for a failed attach, with the game's title (CP932) in its brackets; the file
// concerned and what the tools said follow it, where code page 932 can show them.
std::string AttachProblemText(const platform::AttachOutcome& outcome,
                              const std::string& cp932Title);

// The message for a failed detach.
std::string DetachProblemText(const platform::DetachOutcome& outcome,
                              const std::string& cp932Title);

// The message for a loan that did not give Wine a CD-ROM at `letter`; empty for one that did.
std::string LendProblemText(platform::LendOutcome outcome, const std::string& cp932Title,
                            char letter);

}  // namespace tovi
