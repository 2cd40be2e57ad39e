#pragma once
// Optical drives for tests: a device folder whose "sr0" and "sr1" are plain files ("cdrom" a
// link to sr0) behind a drive that answers every call, a mount table of the test's own, and a
// folder for stand-in tools that is all of PATH.

#include <string>

#include "platform/drives/optical_drives_linux.h"
#include "platform/fake/fake_drive_control.h"
#include "stand_in_tool.h"
#include "temp_folder.h"

namespace tovi::test {

struct DriveFolders {
    DriveFolders();

    platform::DriveSetup Setup() { return {dev.Path(), table, &control}; }
    // A mount table line: `device` (a name in the device folder) mounted at `point`.
    std::string MountLine(const std::string& device, const std::string& point) const;
    void Mount(const std::string& device, const std::string& point) const;
    // Back to a table without a disc and no udisksctl on PATH.
    void Reset() const;
    // A stand-in udisksctl running the shell lines `body`, and the calls it had.
    void StandInUdisks(const std::string& body) const;
    std::vector<std::string> UdisksCalls() const;
    // Shell lines of a stand-in: adding a disc's mount to the table, emptying the table.
    std::string AddMountLines(const std::string& device, const std::string& point) const;
    std::string UnmountAllLines() const;

    TempFolder dev, bin, media;
    std::string table = media / "mountinfo";
    platform::FakeDriveControl control;
    ScopedPath path{bin.Path()};
};

}  // namespace tovi::test
