#pragma once
// The optical drives behind the drive letters 'D' to 'Q': their trays, the discs in them, and
// those discs as the desktop mounts them. A disc is read where it is mounted, and the system
// keeps the tray of a mounted disc shut.

#include <memory>
#include <optional>
#include <string>

namespace tovi::platform {

// Why a drive could not do what it was asked.
struct DriveFailure {
    enum class Cause {
        NoDrive,  // the letter names no optical drive
        System,   // the system refused; `error` says why
    };
    Cause cause = Cause::System;
    int error = 0;  // the system's error number, for System

    bool operator==(const DriveFailure&) const = default;
};

// What the drive says of its disc.
struct DiscCheck {
    std::optional<DriveFailure> failure;  // the drive could not be asked
    // A disc is in and the drive has read it. A drive still spinning up or reading the disc
    // has no disc yet, and is asked again.
    bool ready = false;
};

// One drive, open for its tray and its disc; it is let go when this goes. Every call returns
// once the drive has done it.
class OpenedDrive {
public:
    virtual ~OpenedDrive() = default;
    // Opens the tray, unmounting the disc first the way the desktop does.
    virtual std::optional<DriveFailure> OpenTray() = 0;
    virtual std::optional<DriveFailure> CloseTray() = 0;
    virtual DiscCheck CheckDisc() = 0;
};

// A drive opened, or why it could not be.
struct DriveOpening {
    std::unique_ptr<OpenedDrive> drive;  // null when it could not be opened
    DriveFailure failure;                // why, then
};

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
    std::string device;      // the drive's device ("/dev/sr0"), when nothing failed
    std::string reason;      // what the mounter said when it refused (UTF-8)
};

class OpticalDrives {
public:
    virtual ~OpticalDrives() = default;
    // True when the letter's device exists and answers as an optical drive.
    virtual bool IsOpticalDrive(char letter) = 0;
    // The letter's drive, open for its tray and disc.
    virtual DriveOpening Open(char letter) = 0;
    // Where the drive's disc is mounted, in the file system's form; nullopt when it is not.
    virtual std::optional<std::string> FindMountPoint(char letter) = 0;
    // Where the drive's disc is mounted, mounting it the desktop's usual way when it is not.
    virtual DiscMount MountDisc(char letter) = 0;
    // Unmounts the drive's disc the way the desktop does; true once no mount of it is left (or
    // there was none). On failure *reason (when given) gets the system's reason in UTF-8.
    virtual bool UnmountDisc(char letter, std::string* reason) = 0;
};

}  // namespace tovi::platform
