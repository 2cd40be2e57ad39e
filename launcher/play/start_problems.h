#pragma once
// What the user is told when a program text gives nothing to start: the process failure, or
// why a Windows program cannot start through Wine.

#include <string>

#include "platform/processes/program_resolver.h"

namespace tovi {

// The message for the resolution's problem, with `cp932Name` (a game's title, an installer's
// name) in its brackets.
std::string StartProblemText(const platform::ProgramResolution& resolution,
                             const std::string& cp932Name);

}  // namespace tovi
