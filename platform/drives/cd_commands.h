#pragma once
// The CD-ROM drives as a command-string interface: "open D:\ type cdaudio alias Drive",
// "set Drive door open", "status Drive media present wait", "close Drive" and the like. Each
// failure has a code, and each code a text for the user.

#include <map>
#include <string>

#include "optical_drives_linux.h"

namespace tovi::platform {

class CdCommands {
public:
    virtual ~CdCommands() = default;
    // Carries out one command: 0 when done, otherwise an error code. A status command puts its
    // answer ("true" or "false") into *reply when one is given.
    virtual int Send(const std::string& command, std::string* reply) = 0;
    // The text of an error code (CP932).
    virtual std::string ErrorText(int code) = 0;
};

// The drive letters 'D' to 'Q' stand for the optical drives in device order: D is sr0, E is
// sr1 and so on. The commands are carried out with the cdrom ioctls. Desktops mount a disc as
// soon as it is in, and the kernel keeps the tray of a mounted disc shut: opening the tray
// unmounts the disc first.
class LinuxCdCommands final : public CdCommands {
public:
    explicit LinuxCdCommands(DriveSetup setup = {});
    ~LinuxCdCommands() override;
    LinuxCdCommands(const LinuxCdCommands&) = delete;
    LinuxCdCommands& operator=(const LinuxCdCommands&) = delete;

    int Send(const std::string& command, std::string* reply) override;
    std::string ErrorText(int code) override;

    // Failures of the interface itself; a failed drive operation is kDeviceError + errno.
    enum Error {
        kUnknownCommand = 1,
        kBadParameter,
        kNotCdDrive,
        kAliasInUse,
        kNotOpen,
        kDeviceError = 1000,
    };

private:
    int Open(const std::string& device, const std::string& type, const std::string& alias);
    int Status(int fd, const std::string& item, std::string* reply);

    struct OpenDrive {
        int fd;
        char letter;
    };
    LinuxOpticalDrives drives_;
    std::map<std::string, OpenDrive> open_;  // by alias in lower case
};

}  // namespace tovi::platform
