#pragma once
// The calls that reach an open optical drive: the cdrom ioctls. Tests stand in for a drive.

namespace tovi::platform {

class DriveControl {
public:
    virtual ~DriveControl() = default;
    // The call's answer (zero or more), or minus the system's error number.
    virtual int Call(int fd, unsigned long request, unsigned long argument) = 0;
};

class IoctlDriveControl final : public DriveControl {
public:
    int Call(int fd, unsigned long request, unsigned long argument) override;
};

}  // namespace tovi::platform
