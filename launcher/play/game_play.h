#pragma once
// One play of a game at a time: the play logic starts the game's program, waits for it or
// lets the user end it, and runs the CD prompts around it; the slot times and records the play.

#include <memory>
#include <string>

#include "launcher/history/game_slot.h"
#include "play_services.h"

namespace tovi {

class GamePlay {
public:
    explicit GamePlay(PlayServices& services) : services_(services) {}
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    // True when the game's process was started; false when the play was refused, cancelled at
    // the CD prompt or could not start (each said to the user), and then nothing is recorded.
    bool StartPlay(GameSlot& slot);
    // True once the game has ended; false when the wait failed.
    bool WaitForGame();
    // Ends the play: the slot records it, and a CD game's disc is asked out. The slot's new
    // play count.
    int FinishPlay();

    // True when the stored program text names a program the way StartPlay resolves it, so
    // that what is registered can be started.
    bool ResolvesProgram(const std::string& cp932Text) const {
        return services_.processes.Resolve(cp932Text).has_value();
    }

    // True from a successful StartPlay until FinishPlay: the slot played must stay registered
    // and unchanged, no other play may start and the catalogue must stay alive.
    bool InProgress() const { return slot_ != nullptr; }
    const GameSlot* PlayedSlot() const { return slot_; }

private:
    PlayServices& services_;
    GameSlot* slot_ = nullptr;
    std::unique_ptr<platform::GameProcess> process_;
    std::string gameFolder_;
};

}  // namespace tovi
