#pragma once
// The two prompt sequences around a game that runs from its disc, also used before the
// installer of a disc is looked for.

#include "cd_drive.h"
#include "cd_prompt.h"

namespace tovi {

// Opens the tray, asks for the disc, closes the tray and checks for the disc. False when the
// prompt was closed without OK (the tray stays open) or the disc check says stop.
bool RunInsertPrompt(CdDrive& drive, CdPrompt& prompt, char letter);

// Opens the tray, asks for the disc to be taken out, closes the tray; nothing is looked at.
void RunEjectPrompt(CdDrive& drive, CdPrompt& prompt, char letter);

}  // namespace tovi
