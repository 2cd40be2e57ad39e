#pragma once
// The outside world as the logic sees it. The program passes the real services, tests pass fakes
// or real files in a temporary folder; nothing in the logic reaches for a global.

#include "clock.h"
#include "file_system.h"
#include "icon_source.h"
#include "prompter.h"

namespace tovi::platform {

struct Services {
    FileSystem& files;
    Prompter& prompter;
    IconSource& icons;
    Clock& clock;
};

}  // namespace tovi::platform
