#pragma once
// The staying keeper's part once the game runs: hold nothing of the launcher's, wait for the
// game's end and note it.

#include "platform/keeper_common/process_identity.h"

namespace tovi::platform::keeper {

// Working folder "/" and the standard descriptors on /dev/null, so the keeper keeps neither the
// launcher's folder busy nor its terminal or pipes open.
void LetGoOfTheLauncher();

// Blocks on the game's pidfd until the game has ended, reaps it, and appends the end's line to
// the note file (the identity's boot id is read then) at `notePath` (empty: no note). Only an
// existing regular file is written to, never through a symbolic link; a file that is gone means the
// play needs no note.
void NoteTheEnd(const ProcessIdentity& game, int pidfd, const char* notePath);

}  // namespace tovi::platform::keeper
