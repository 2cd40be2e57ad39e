#pragma once
// The disc in a CD-ROM drive: asked in through the tray and the prompt before it is read,
// asked out after the play.

#include "cd_drive.h"
#include "game_disc.h"
#include "play_services.h"

namespace tovi {

class DriveDisc final : public GameDisc {
public:
    // `letter`: the drive, 'D' to 'Q'.
    DriveDisc(PlayServices& services, char letter);

    // The insert prompt: the tray opens, the disc is asked for, the tray closes and the disc
    // is waited for.
    bool Insert() override;
    // The eject prompt: the tray opens, the disc is asked out, the tray closes.
    void Eject() override;
    platform::DiscMount Mount() override;
    // The prefix's drive letter is linked to where the disc is mounted (wine_disc_links.h);
    // without its letter the game tells that its disc is missing, as it would on Windows, so
    // the play goes on whatever the link gives.
    bool LinkForWine(const std::optional<std::string>& prefix, char letter) override;

private:
    PlayServices& services_;
    CdDrive drive_;
    char letter_;
};

}  // namespace tovi
