/*
 * Serves a game's disc from a real drive: tray and prompt go through the shared sequences,
 * mounting through the drives service.
 */
#include "drive_disc.h"

#include "cd_prompt_sequence.h"
#include "platform/wine/wine_disc_links.h"

namespace tovi {

// The services are held by reference, here and in drive_, so they must outlive this disc.
DriveDisc::DriveDisc(PlayServices& services, char letter)
    : services_(services),
      drive_(services.drives, services.env.prompter, services.sleeper, services.busy),
      letter_(letter) {}

bool DriveDisc::Insert() { return RunInsertPrompt(drive_, services_.cdPrompt, letter_); }

void DriveDisc::Eject() { RunEjectPrompt(drive_, services_.cdPrompt, letter_); }

platform::DiscMount DriveDisc::Mount() { return services_.drives.MountDisc(letter_); }

bool DriveDisc::LinkForWine(const std::optional<std::string>& prefix, char letter) {
    platform::DiscMount mount = Mount();
    // Without a prefix there is nowhere to put the link, and a failed mount gives nothing to link
    // to.
    if (prefix && mount.failure == platform::DiscMount::Failure::None)
        platform::LinkDiscDrive(*prefix, letter, mount.mountPoint, mount.device);
    return true;
}

}  // namespace tovi
