#pragma once
// The optical drives behind the drive letters 'D' to 'Q', and the discs in them as the desktop
// mounts them: a disc is read where it is mounted, and a mounted disc keeps its tray shut.

#include <optional>
#include <string>

namespace tovi::platform {

// The outcome of asking for a drive's disc to be mounted.
struct DiscMount {
    enum class Failure {
        None,
        NoDrive,    // the letter names no optical drive
        NoMounter,  // nothing here mounts discs the desktop's way; the user mounts it
        Refused,    // the mounter failed: no disc, an unreadable one, no permission
    };
    Failure failure = Failure::None;
    std::string mountPoint;  // where the disc is mounted, when nothing failed
    std::string reason;      // what the mounter said when it refused (UTF-8)
};

class OpticalDrives {
public:
    virtual ~OpticalDrives() = default;
    // True when the letter's device exists and answers as an optical drive.
    virtual bool IsOpticalDrive(char letter) = 0;
    // Where the drive's disc is mounted, in the file system's form; nullopt when it is not.
    virtual std::optional<std::string> FindMountPoint(char letter) = 0;
    // Where the drive's disc is mounted, mounting it the desktop's usual way when it is not.
    virtual DiscMount MountDisc(char letter) = 0;
    // Unmounts the drive's disc the way the desktop does; true once no mount of it is left (or
    // there was none). On failure *reason (when given) gets the system's reason in UTF-8.
    virtual bool UnmountDisc(char letter, std::string* reason) = 0;
};

}  // namespace tovi::platform
