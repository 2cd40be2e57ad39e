#pragma once
// The disc a game runs from or is installed from, whatever holds it. The play asks for it
// before the game starts and gives it back once the play is recorded; install support asks for
// it before it reads the disc. Each kind of disc says for itself what that takes: the disc in a
// CD-ROM drive has its tray opened and is asked for (drive_disc.h); a disc image is attached
// and detached (image_disc.h).

#include <memory>
#include <optional>
#include <string>

#include "launcher/catalogue/game_slot.h"
#include "platform/drives/optical_drives.h"
#include "platform/keeper_common/process_identity.h"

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
    // A Windows program is to find the disc at `letter` of the Wine prefix `prefix` (nullopt:
    // none). False when it cannot and nothing may start (said).
    virtual bool LinkForWine(const std::optional<std::string>& prefix, char letter) = 0;
    // Inserted, but nothing was started: what Insert and LinkForWine set up goes where it must.
    virtual void Withdraw() {}
    // Whether the disc must stay until every process of the play has ended, even when the play
    // is recorded earlier (the user ended it while its processes go on): a game reads its disc
    // for as long as it runs.
    virtual bool HeldByPlay() const { return false; }
    // The play started: its keeper, whose end is the play's.
    virtual void PlayedBy(const platform::ProcessIdentity& keeper) { (void)keeper; }
};

// What the play of a game runs from: its disc, none, or nothing at all (the user cancelled or
// what failed was said).
struct PlayDisc {
    bool goOn = true;
    std::unique_ptr<GameDisc> disc;  // null for a game that runs without one
};

// The disc the slot's game runs from: its disc image when it has one, else the disc in its
// drive. A game whose drive is not there and that has no image is asked about: an image chosen
// then is stored as registration stores it. `imagesRecord` is where attached images are noted.
PlayDisc GameDiscOf(PlayServices& services, GameSlot& slot, const std::string& imagesRecord);

}  // namespace tovi
