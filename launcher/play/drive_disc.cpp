#include "drive_disc.h"

#include "cd_prompt_sequence.h"

namespace tovi {

DriveDisc::DriveDisc(PlayServices& services, char letter)
    : services_(services),
      drive_(services.drives, services.env.prompter, services.sleeper, services.busy),
      letter_(letter) {}

bool DriveDisc::Insert() { return RunInsertPrompt(drive_, services_.cdPrompt, letter_); }

void DriveDisc::Eject() { RunEjectPrompt(drive_, services_.cdPrompt, letter_); }

platform::DiscMount DriveDisc::Mount() { return services_.drives.MountDisc(letter_); }

std::unique_ptr<GameDisc> GameDiscOf(PlayServices& services, const GameSlot& slot) {
    if (!slot.NeedsDisc()) return nullptr;
    return std::make_unique<DriveDisc>(services, slot.Drive());
}

}  // namespace tovi
