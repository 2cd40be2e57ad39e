#pragma once
// What a play needs of the outside world beyond the catalogue's services: processes and their
// wait, the CD command interface with its pauses, and the CD prompt.

#include "cd_prompt.h"
#include "platform/cd_commands.h"
#include "platform/processes.h"
#include "platform/services.h"
#include "platform/sleeper.h"

namespace tovi {

struct PlayServices {
    platform::Services& env;
    platform::Processes& processes;
    platform::ProcessWait& processWait;
    platform::CdCommands& cd;
    platform::Sleeper& sleeper;
    CdPrompt& cdPrompt;
};

}  // namespace tovi
