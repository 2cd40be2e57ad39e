#pragma once
// The "プレイ続行中" window of an Auto-mode play that goes on past its program: it appears
// without taking the focus or rising above the game (many old games minimise when they lose the
// focus), closes by itself when the play ends, and its button ends the play at once.

#include "launcher/play/still_playing_prompt.h"

namespace tovi {

class StillPlayingWindow final : public StillPlayingPrompt {
public:
    bool ShowUntilEnded(platform::GameProcess& play) override;
};

}  // namespace tovi
