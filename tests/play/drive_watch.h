#pragma once
// The services a drive operation uses, watched from the user's chair: every drive call, message
// and question goes on to the real ones once the watcher has been told of it, so a test can look
// at what the user sees at that moment (the cursor, the busy sign).

#include <memory>
#include <string>

#include "platform/core/prompter.h"
#include "platform/drives/optical_drives.h"

namespace tovi::test {

class DriveWatch : public platform::OpticalDrives, public platform::Prompter {
public:
    DriveWatch(platform::OpticalDrives& drives, platform::Prompter& prompter)
        : drives_(drives), prompter_(prompter) {}

    bool IsOpticalDrive(char letter) override { return drives_.IsOpticalDrive(letter); }
    platform::DriveOpening Open(char letter) override {
        Calling("open");
        auto opening = drives_.Open(letter);
        if (opening.drive)
            opening.drive = std::make_unique<Watched>(*this, std::move(opening.drive));
        return opening;
    }
    std::optional<std::string> FindMountPoint(char letter) override {
        return drives_.FindMountPoint(letter);
    }
    platform::DiscMount MountDisc(char letter) override { return drives_.MountDisc(letter); }
    bool UnmountDisc(char letter, std::string* reason) override {
        return drives_.UnmountDisc(letter, reason);
    }
    void Show(const std::string& text) override {
        Telling(text, false);
        prompter_.Show(text);
    }
    bool Ask(const std::string& text) override {
        Telling(text, true);
        return prompter_.Ask(text);
    }

protected:
    // A drive call about to be made: "open", "open tray", "close tray" or "check disc".
    virtual void Calling(const std::string& what) = 0;
    // A message about to be shown, or a question about to be asked.
    virtual void Telling(const std::string& text, bool asked) = 0;

private:
    class Watched final : public platform::OpenedDrive {
    public:
        Watched(DriveWatch& watch, std::unique_ptr<platform::OpenedDrive> drive)
            : watch_(watch), drive_(std::move(drive)) {}
        std::optional<platform::DriveFailure> OpenTray() override {
            watch_.Calling("open tray");
            return drive_->OpenTray();
        }
        std::optional<platform::DriveFailure> CloseTray() override {
            watch_.Calling("close tray");
            return drive_->CloseTray();
        }
        platform::DiscCheck CheckDisc() override {
            watch_.Calling("check disc");
            return drive_->CheckDisc();
        }

    private:
        DriveWatch& watch_;
        std::unique_ptr<platform::OpenedDrive> drive_;
    };

    platform::OpticalDrives& drives_;
    platform::Prompter& prompter_;
};

}  // namespace tovi::test
