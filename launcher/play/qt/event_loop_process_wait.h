#pragma once
// Waiting for a game while the window stays live: a nested event loop that wakes when the
// game's descriptor turns readable, taking no processor time meanwhile.

#include "platform/processes/processes.h"

namespace tovi {

class EventLoopProcessWait final : public platform::ProcessWait {
public:
    // False when the game cannot be watched, or the loop was ended (the program quitting)
    // before the game ended.
    bool WaitForExit(platform::GameProcess& process) override;
};

}  // namespace tovi
