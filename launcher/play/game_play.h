#pragma once
// One play of a game at a time: start its program, wait for it or let the user end it, then
// time the play and record it in the slot's history and log.

#include <memory>
#include <string>

#include "launcher/history/game_slot.h"
#include "play_services.h"

namespace tovi {

class GamePlay {
public:
    explicit GamePlay(PlayServices& services) : s_(services) {}
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    // Non-zero when the game's process was started; 0 when the play was refused, cancelled at
    // the CD prompt or could not start (each said to the user), and then nothing is recorded.
    int StartPlay(GameSlot& slot);
    // 1 when the game has ended, 0 when the wait failed.
    int WaitForGame();
    // Times the play, records it and frees the slot; the slot's new play count.
    int FinishPlay();

    // True from a successful StartPlay until FinishPlay: the slot played must stay registered
    // and unchanged, no other play may start and the catalogue must stay alive.
    bool InProgress() const { return slot_ != nullptr; }
    const GameSlot* PlayedSlot() const { return slot_; }

private:
    PlayServices& s_;
    GameSlot* slot_ = nullptr;
    std::unique_ptr<platform::GameProcess> m_hProcess;
    std::string m_szGameFolder;
};

}  // namespace tovi
