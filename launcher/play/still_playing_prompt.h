#pragma once
// What the launcher shows when the program an Auto-mode play started has ended while other
// processes of the play still run (the game's real program, started by a small launcher of its
// own, or something the game leaves behind): the manual mode's "プレイ続行中" window, which
// neither takes the focus nor rises above the game's windows, so the user can end the play
// whenever the rest of it is no game.

#include "platform/processes/processes.h"

namespace tovi {

class StillPlayingPrompt {
public:
    virtual ~StillPlayingPrompt() = default;
    // Shows the window until the play has ended (it then closes by itself) or the user ends
    // the play with its button; false when the wait failed (the program is quitting).
    virtual bool ShowUntilEnded(platform::GameProcess& play) = 0;
};

}  // namespace tovi
