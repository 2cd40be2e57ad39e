#pragma once
// The optical drives on Linux: the letter's device in the device folder, reached with the
// cdrom ioctls; its mounts from the mount table (matched by device, so /dev/cdrom and /dev/sr0
// agree), and udisks, where it is installed, mounting and unmounting discs the way the desktop
// does.

#include <string>
#include <vector>

#include "drive_control.h"
#include "optical_drives.h"

namespace tovi::platform {

// Where the drives and their mounts are found; tests give folders of their own.
struct DriveSetup {
    std::string deviceFolder = "/dev";
    std::string mountTable = "/proc/self/mountinfo";
    DriveControl* control = nullptr;  // the calls that reach a drive; null: the cdrom ioctls
};

class LinuxOpticalDrives final : public OpticalDrives {
public:
    explicit LinuxOpticalDrives(DriveSetup setup = {});
    LinuxOpticalDrives(const LinuxOpticalDrives&) = delete;
    LinuxOpticalDrives& operator=(const LinuxOpticalDrives&) = delete;

    bool IsOpticalDrive(char letter) override;
    DriveOpening Open(char letter) override;
    std::optional<std::string> FindMountPoint(char letter) override;
    DiscMount MountDisc(char letter) override;
    bool UnmountDisc(char letter, std::string* reason) override;

private:
    class Tray;

    // Opens the letter's drive for its calls: a descriptor, or minus the system's error number,
    // -ENODEV when the letter names no optical drive.
    int OpenDevice(char letter);
    // A call to a drive opened by OpenDevice: its answer, or minus the system's error number.
    int Call(int fd, unsigned long request, unsigned long argument);
    // Every mount point of the device's discs, in the table's order.
    std::vector<std::string> MountPoints(const std::string& device);

    DriveSetup setup_;
    IoctlDriveControl ioctls_;
    DriveControl& control_;
};

}  // namespace tovi::platform
