#pragma once
// The disc a game runs from or is installed from, whatever holds it. The play asks for it
// before the game starts and gives it back once the play is recorded; install support asks for
// it before it reads the disc. Each kind of disc says for itself what that takes: the disc in a
// CD-ROM drive has its tray opened and is asked for (drive_disc.h).

#include <memory>

#include "launcher/history/game_slot.h"
#include "platform/drives/optical_drives.h"

namespace tovi {

struct PlayServices;

class GameDisc {
public:
    virtual ~GameDisc() = default;
    // Makes the disc ready to be read. False to go no further: the user cancelled or said stop,
    // or what failed was said.
    virtual bool Insert() = 0;
    // After the play: the disc is given back.
    virtual void Eject() = 0;
    // Where the disc's files are, mounted the desktop's way when they are not yet.
    virtual platform::DiscMount Mount() = 0;
};

// The disc the slot's game runs from; null for a game that needs none.
std::unique_ptr<GameDisc> GameDiscOf(PlayServices& services, const GameSlot& slot);

}  // namespace tovi
