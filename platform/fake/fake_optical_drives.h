#pragma once
// Drives and discs as the test sets them up: which letters are optical drives, where their
// discs are mounted, and what mounting a disc gives. Each mount and unmount is recorded.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/drives/optical_drives.h"

namespace tovi::platform {

class FakeOpticalDrives final : public OpticalDrives {
public:
    bool IsOpticalDrive(char letter) override;
    std::optional<std::string> FindMountPoint(char letter) override;
    // An unmounted disc of a drive is mounted at `mountable`'s place for it; a drive without one
    // fails with `mountFailure` and `mountReason`.
    DiscMount MountDisc(char letter) override;
    // Unmounts unless `unmountReason` is set, which is then the failure's reason.
    bool UnmountDisc(char letter, std::string* reason) override;

    std::set<char> drives;                  // upper-case letters of the optical drives
    std::map<char, std::string> mounted;    // letter -> where its disc is mounted now
    std::map<char, std::string> mountable;  // letter -> where MountDisc puts its disc
    DiscMount::Failure mountFailure = DiscMount::Failure::NoMounter;
    std::string mountReason;
    std::string unmountReason;
    std::vector<std::string> calls;  // "mount D", "unmount D", in order
};

}  // namespace tovi::platform
