/*
 * Strings the tray's steps around a modal prompt; a tray that fails to move is told by the drive
 * and stops nothing.
 */
#include "cd_prompt_sequence.h"

namespace tovi {

bool RunInsertPrompt(CdDrive& drive, CdPrompt& prompt, char letter) {
    drive.OpenTray(letter);
    if (!prompt.Confirm()) return false;
    drive.CloseTray(letter);
    return drive.CheckMedia(letter);
}

void RunEjectPrompt(CdDrive& drive, CdPrompt& prompt, char letter) {
    drive.OpenTray(letter);
    prompt.Confirm();
    drive.CloseTray(letter);
}

}  // namespace tovi
