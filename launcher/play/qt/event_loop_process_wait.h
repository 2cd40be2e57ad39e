#pragma once
// Waiting for a play while the window stays live: a nested event loop that wakes when one of
// the play's descriptors turns readable, taking no processor time meanwhile.

#include <QObject>
#include <memory>
#include <vector>

#include "platform/processes/processes.h"

namespace tovi {

class EventLoopProcessWait final : public platform::ProcessWait {
public:
    EventLoopProcessWait();
    ~EventLoopProcessWait() override;

    // False when the play cannot be watched, or the loop was ended (the program quitting)
    // before the play ended.
    bool WaitForExit(platform::GameProcess& play) override;
    bool WaitForExitOrGoingOn(platform::GameProcess& play) override;
    // Reaped from the event loop once it ends; what follows its end runs from the loop then.
    using platform::ProcessWait::LetGo;
    void LetGo(std::unique_ptr<platform::GameProcess> play, std::function<void()> ended) override;

private:
    // Plays let go, each with the notifier that tells its end; they go once they have ended.
    std::unique_ptr<QObject> letGo_;
};

}  // namespace tovi
