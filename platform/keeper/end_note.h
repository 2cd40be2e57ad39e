#pragma once
// The keeper's part once the game runs: hold nothing of the launcher's, and note the play's end
// in the launcher's play journal.

#include "platform/keeper_common/process_identity.h"
#include "play_tree.h"

namespace tovi::platform::keeper {

// Working folder "/" and the standard descriptors on /dev/null, so the keeper keeps neither the
// launcher's folder busy nor its terminal or pipes open.
void LetGoOfTheLauncher();

// Appends the end's line for `keeper` (its boot id is read now) to the note file at `notePath`
// (empty: no note). Only an existing regular file with one link is written to, never through a
// symbolic link and never a file another name shares; a file that is gone means the play needs
// no note.
void NoteTheEnd(const ProcessIdentity& keeper, const EndClocks& clocks, const char* notePath);

}  // namespace tovi::platform::keeper
