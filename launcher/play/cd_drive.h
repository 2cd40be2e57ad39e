#pragma once
// The CD-ROM tray and disc as the user meets them: each operation opens the drive, does its
// part and lets the drive go again, so nothing stays open between operations, and each tells
// the user of its own failures. The window is blocked meanwhile (up to some 20 seconds in the
// disc check), so each shows the busy sign for its length, lifted while one of its messages is
// up.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/busy_sign.h"
#include "platform/core/prompter.h"
#include "platform/core/sleeper.h"
#include "platform/drives/optical_drives.h"

namespace tovi {

// What the user is told of a drive's failure (CP932).
std::string DriveFailureText(const platform::DriveFailure& failure);

class CdDrive {
public:
    CdDrive(platform::OpticalDrives& drives, platform::Prompter& prompter,
            platform::Sleeper& sleeper, platform::BusySign& busy)
        : drives_(drives), prompter_(prompter), sleeper_(sleeper), busy_(busy) {}

    // True when the tray was opened; false when it failed (said).
    bool OpenTray(char drive);
    // True when the tray was closed; false when it failed (said).
    bool CloseTray(char drive);
    // True to go on with the disc in (or with the user's consent without one), false to stop.
    bool CheckMedia(char drive);

private:
    // The drive opened; null when it could not be (said).
    std::unique_ptr<platform::OpenedDrive> Open(char drive);
    // Tells the failure, with the busy sign lifted; always false.
    bool Report(const platform::DriveFailure& failure);
    // The no-disc question, with the busy sign lifted: true to go on.
    bool AskToGoOn();
    // Up to 10 checks, a second apart, until the drive has read a disc. nullopt when a check
    // failed (said).
    std::optional<bool> AwaitDisc(platform::OpenedDrive& drive);

    platform::OpticalDrives& drives_;
    platform::Prompter& prompter_;
    platform::Sleeper& sleeper_;
    platform::BusySign& busy_;
};

}  // namespace tovi
