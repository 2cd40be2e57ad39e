#pragma once
// The play's process tree as its keeper sees it. The keeper is the game's parent and a child
// subreaper, so every process of the play whose parent ends, even one that detached itself
// with a double fork or a new session, becomes the keeper's child: once the keeper has no child
// left but Wine's own processes, no process of the play runs.

#include <sys/types.h>

#include <cstdint>
#include <functional>

namespace tovi::platform::keeper {

// The clocks at the moment the play's end was seen.
struct EndClocks {
    std::int64_t realtimeSeconds = 0;
    std::int64_t monotonicNanoseconds = 0;
};

// Reaps every child that ends, blocked in waitid meanwhile, until none of the play's own is
// left; `started` is the process the keeper started, always the play's own while it runs.
// `goesOn` is called once should `started` end while other processes of the play still run. No
// process is ever signalled. The clocks are read when the last own process's end was seen.
EndClocks FollowThePlay(pid_t started, const std::function<void()>& goesOn);

}  // namespace tovi::platform::keeper
