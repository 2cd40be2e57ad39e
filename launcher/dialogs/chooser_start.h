#pragma once
// Where registration's file choosers open: beside what the field already names, so a second
// look for a game's icon starts among the game's own files.

#include <string>

#include "platform/processes/program_resolver.h"

namespace tovi {

// The folder for a field's text (CP932): that of the file it names, found as a play finds it (a
// program with its arguments, a Windows path through the Wine prefix, a name without a folder
// in the program folder); else the folder the text names, or the one it would lie in; else the
// user's home.
std::string ChooserStartFolder(const platform::ProgramResolver& programs,
                               const std::string& cp932Text);

}  // namespace tovi
