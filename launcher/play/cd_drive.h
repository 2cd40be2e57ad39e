#pragma once
// The CD-ROM tray and disc, driven through the command-string interface under the alias
// "Drive". Each operation opens the device, sends its commands and closes it again, so nothing
// stays open between operations; each reports its own failures to the user. The window is blocked
// meanwhile (up to some 20 seconds in the disc check), so each shows the busy sign for its length,
// lifted while one of its messages is up.

#include <optional>
#include <string>

#include "platform/core/busy_sign.h"
#include "platform/core/prompter.h"
#include "platform/core/sleeper.h"
#include "platform/drives/cd_commands.h"

namespace tovi {

class CdDrive {
public:
    CdDrive(platform::CdCommands& commands, platform::Prompter& prompter,
            platform::Sleeper& sleeper, platform::BusySign& busy)
        : commands_(commands), prompter_(prompter), sleeper_(sleeper), busy_(busy) {}

    // True when the tray was opened; false when it failed (reported).
    bool OpenTray(char drive);
    // True when the tray was closed; false when it failed (reported).
    bool CloseTray(char drive);
    // True to go on with the disc in (or with the user's consent without one), false to stop.
    bool CheckMedia(char drive);

private:
    // Sends a command; a failure is reported and gives false.
    bool Send(const std::string& command, std::string* reply = nullptr);
    // Shows the text of a failure's code, with the busy sign lifted.
    void Report(int code);
    // The no-disc question, with the busy sign lifted: true to go on.
    bool AskToGoOn();
    // "close Drive", its failure reported: the last step of every operation.
    bool Close(std::string* reply = nullptr);
    // Up to 10 tries of a status command, a second apart, until it answers exactly "true".
    // nullopt when a try failed (reported, device closed).
    std::optional<bool> PollStatus(const std::string& command);

    platform::CdCommands& commands_;
    platform::Prompter& prompter_;
    platform::Sleeper& sleeper_;
    platform::BusySign& busy_;
};

}  // namespace tovi
