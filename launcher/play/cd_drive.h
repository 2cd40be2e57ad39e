#pragma once
// The CD-ROM tray and disc, driven through the command-string interface under the alias
// "Drive". Each operation opens the device, sends its commands and closes it again, so nothing
// stays open between operations; each reports its own failures to the user.

#include <optional>
#include <string>

#include "platform/cd_commands.h"
#include "platform/prompter.h"
#include "platform/sleeper.h"

namespace tovi {

class CdDrive {
public:
    CdDrive(platform::CdCommands& commands, platform::Prompter& prompter,
            platform::Sleeper& sleeper)
        : commands_(commands), prompter_(prompter), sleeper_(sleeper) {}

    // True when the tray was opened; false when it failed (reported).
    bool OpenTray(char drive);
    // True when the tray was closed; false when it failed (reported).
    bool CloseTray(char drive);
    // True to go on with the disc in (or with the user's consent without one), false to stop.
    bool CheckMedia(char drive);

private:
    // Sends a command; a failure is reported and gives false.
    bool Send(const std::string& command, std::string* reply = nullptr);
    // "close Drive", its failure reported: the last step of every operation.
    bool Close(std::string* reply = nullptr);
    // Up to 10 tries of a status command, a second apart, until it answers exactly "true".
    // nullopt when a try failed (reported, device closed).
    std::optional<bool> PollStatus(const std::string& command);

    platform::CdCommands& commands_;
    platform::Prompter& prompter_;
    platform::Sleeper& sleeper_;
};

}  // namespace tovi
