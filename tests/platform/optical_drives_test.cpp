#include <climits>  // <linux/cdrom.h> uses INT_MAX without including it
// clang-format off
#include <linux/cdrom.h>
// clang-format on
#include <errno.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/drives/optical_drives_linux.h"
#include "tests/support/drive_folders.h"

namespace tovi::platform {
namespace {
using Failure = DiscMount::Failure;

class OpticalDrivesTest : public testing::Test {
protected:
    // Must come first: the drives are built from its setup and the disc's path from its media
    // folder. The blank in the disc's name makes the mount table's escaping matter.
    test::DriveFolders f;
    LinuxOpticalDrives drives{f.Setup()};
    std::string disc = f.media / "MY DISC";
};

TEST_F(OpticalDrivesTest, ALetterIsAnOpticalDriveWhenItsDeviceExistsAndAnswersAsOne) {
    for (char letter : {'D', 'E', 'd', 'e'}) EXPECT_TRUE(drives.IsOpticalDrive(letter)) << letter;
    for (char letter : {'F', 'Q', 'C', 'R', 'A', '\0', '1'})
        EXPECT_FALSE(drives.IsOpticalDrive(letter)) << letter;
    // Four requests for the letters D, E, d and e: the seven refused letters were turned down
    // without asking a device.
    EXPECT_EQ(f.control.TakeRequests(), std::vector<unsigned long>(4, CDROM_GET_CAPABILITY));
    // A scripted answer below zero stands for a failed request with that errno.
    f.control.Answer([](unsigned long) { return -ENOTTY; });  // a device, but no drive
    EXPECT_FALSE(drives.IsOpticalDrive('D'));
}

TEST_F(OpticalDrivesTest, OnlyALetterOfAnOpticalDriveOpensForItsTray) {
    using Cause = DriveFailure::Cause;
    for (char letter : {'D', 'e'}) EXPECT_TRUE(drives.Open(letter).drive) << letter;
    for (char letter : {'F', 'C', 'R'}) {
        DriveOpening opening = drives.Open(letter);
        EXPECT_FALSE(opening.drive) << letter;
        // The error number is 0 because no system call's failure is being passed on.
        EXPECT_EQ(opening.failure, (DriveFailure{Cause::NoDrive, 0})) << letter;
    }
    f.control.Answer([](unsigned long) { return -ENOTTY; });
    EXPECT_EQ(drives.Open('D').failure, (DriveFailure{Cause::NoDrive, 0}));
}

TEST_F(OpticalDrivesTest, ADiscCountsOnceTheDriveHasReadItAndAFailedAskIsTheSystemsReason) {
    // Only CDS_DISC_OK makes a disc ready. An empty, open or busy drive is a plain "not ready"
    // without failure, while -EIO comes back as a System failure carrying the positive EIO.
    struct Case {
        int answer;
        DiscCheck want;
    } cases[] = {
        {CDS_DISC_OK, {std::nullopt, true}},
        {CDS_NO_DISC, {std::nullopt, false}},
        {CDS_TRAY_OPEN, {std::nullopt, false}},
        {CDS_DRIVE_NOT_READY, {std::nullopt, false}},
        {-EIO, {DriveFailure{DriveFailure::Cause::System, EIO}, false}},
    };
    for (const auto& c : cases) {
        // Other requests get 0, so Open still accepts the drive in the -EIO case and the error
        // first shows in CheckDisc.
        f.control.Answer(
            [&](unsigned long request) { return request == CDROM_DRIVE_STATUS ? c.answer : 0; });
        auto drive = drives.Open('D').drive;
        ASSERT_TRUE(drive);
        DiscCheck got = drive->CheckDisc();
        EXPECT_EQ(got.failure, c.want.failure) << c.answer;
        EXPECT_EQ(got.ready, c.want.ready) << c.answer;
    }
}

// The kernel keeps the tray of a mounted disc shut: opening the tray unmounts the disc first,
// and only a refused eject is a failure.
TEST_F(OpticalDrivesTest, OpeningTheTrayUnmountsAMountedDiscFirst) {
    const std::string point = f.media / "disc";
    // Plays the kernel's part: eject is refused as busy for as long as the table file lists the
    // mount point. An unmount that removes the line therefore lets the next eject succeed.
    f.control.Answer([this, point](unsigned long request) {
        bool mounted = test::ReadFile(f.table).find(point + " ") != std::string::npos;
        return request == CDROMEJECT && mounted ? -EBUSY : 0;
    });
    std::string busy = "echo 'Error unmounting: target is busy' >&2; exit 1";
    // The failure reported is that of the refused eject; udisksctl's own message is not passed on
    // here.
    const std::optional<DriveFailure> kBusy = DriveFailure{DriveFailure::Cause::System, EBUSY};
    struct Case {
        const char* name;
        bool opens;  // the tray opens, else it closes
        bool mounted;
        std::optional<std::string> standIn;  // none: no udisksctl on PATH
        std::optional<DriveFailure> failure;
        std::vector<std::string> calls;
    } cases[] = {
        {"not mounted", true, false, "exit 1", std::nullopt, {}},
        {"unmounted by udisks",
         true,
         true,
         f.UnmountAllLines(),
         std::nullopt,
         {"unmount -b " + f.dev / "sr0"}},
        {"udisks refuses", true, true, busy, kBusy, {"unmount -b " + f.dev / "sr0"}},
        {"no udisks", true, true, std::nullopt, kBusy, {}},
        {"closing leaves the disc", false, true, f.UnmountAllLines(), std::nullopt, {}},
    };
    for (const auto& c : cases) {
        // Cases differ in mounts and in whether udisksctl exists, so nothing of the previous case
        // may remain.
        f.Reset();
        // Mounted under the link's name, yet the expected unmount call names sr0: the link is
        // resolved to its device first.
        if (c.mounted) f.Mount("cdrom", point);
        if (c.standIn) f.StandInUdisks(*c.standIn);
        auto drive = drives.Open('D').drive;
        ASSERT_TRUE(drive) << c.name;
        // Opening the drive sends requests of its own; they are dropped here so that the check
        // below sees just the tray's.
        f.control.TakeRequests();
        EXPECT_EQ(c.opens ? drive->OpenTray() : drive->CloseTray(), c.failure) << c.name;
        EXPECT_EQ(f.UdisksCalls(), c.calls) << c.name;
        // Exactly one request is sent, and the eject is tried even when the unmount failed or
        // udisksctl is missing.
        EXPECT_EQ(f.control.TakeRequests(), (std::vector<unsigned long>{static_cast<unsigned long>(
                                                c.opens ? CDROMEJECT : CDROMCLOSETRAY)}))
            << c.name;
    }
}

TEST_F(OpticalDrivesTest, ADiscIsFoundMountedByItsDeviceUnderAnyNameOfIt) {
    EXPECT_EQ(drives.FindMountPoint('D'), std::nullopt);
    f.Mount("cdrom", disc);  // the link's name, the blank escaped
    f.Mount("sr0", f.media / "second");
    f.Mount("sr9", f.media / "unknown");
    // Both cdrom and sr0 are drive D, and the mount listed first wins. The sr9 mount belongs to
    // neither drive and is ignored.
    EXPECT_EQ(drives.FindMountPoint('D'), disc);
    EXPECT_EQ(drives.FindMountPoint('d'), disc);
    EXPECT_EQ(drives.FindMountPoint('E'), std::nullopt);
    EXPECT_EQ(drives.FindMountPoint('C'), std::nullopt);
    EXPECT_TRUE(f.UdisksCalls().empty());
}

TEST_F(OpticalDrivesTest, AnUnmountedDiscIsMountedThroughUdisksAndFoundInTheTable) {
    // The cases follow the order of the steps: a disc already in the table needs no call, and
    // udisksctl's exit code alone is not believed. With "exit 0" and no new line in the table, the
    // mount counts as refused.
    struct Case {
        const char* name;
        bool mountedBefore;
        std::optional<std::string> standIn;  // none: no udisksctl on PATH
        Failure failure;
        std::string reason;
        std::size_t calls;
    } cases[] = {
        {"already mounted", true, "exit 1", Failure::None, "", 0},
        {"mounted by udisks", false, f.AddMountLines("sr0", disc), Failure::None, "", 1},
        {"refused", false, "echo 'Error mounting: no medium' >&2; exit 1", Failure::Refused,
         "Error mounting: no medium", 1},
        {"claimed but absent", false, "exit 0", Failure::Refused,
         "the mount table shows no mount of " + f.dev / "sr0", 1},
        {"no udisks", false, std::nullopt, Failure::NoMounter, "", 0},
    };
    for (const auto& c : cases) {
        f.Reset();
        if (c.mountedBefore) f.Mount("sr0", disc);
        if (c.standIn) f.StandInUdisks(*c.standIn);
        DiscMount mount = drives.MountDisc('D');
        EXPECT_EQ(mount.failure, c.failure) << c.name;
        // A failed mount leaves both the mount point and the device empty.
        EXPECT_EQ(mount.mountPoint, c.failure == Failure::None ? disc : "") << c.name;
        EXPECT_EQ(mount.device, c.failure == Failure::None ? f.dev / "sr0" : "") << c.name;
        EXPECT_EQ(mount.reason, c.reason) << c.name;
        EXPECT_EQ(f.UdisksCalls(), std::vector<std::string>(c.calls, "mount -b " + f.dev / "sr0"))
            << c.name;
    }
    // Mounting would succeed now, so the empty call list below shows that these letters are
    // refused before udisksctl is run.
    f.StandInUdisks(f.AddMountLines("sr0", disc));
    for (char noDrive : {'C', 'F', 'R'})
        EXPECT_EQ(drives.MountDisc(noDrive).failure, Failure::NoDrive) << noDrive;
    EXPECT_TRUE(f.UdisksCalls().empty());
}

TEST_F(OpticalDrivesTest, ADiscIsUnmountedThroughUdisksElseByTheUnmountCall) {
    std::string busy = "echo 'Error unmounting /dev/sr0: target is busy' >&2; exit 1";
    // A disc that isn't mounted counts as unmounted without any call. Otherwise the table decides:
    // "exit 0" with the mount still listed is a failure.
    struct Case {
        const char* name;
        bool mounted;
        std::optional<std::string> standIn;  // none: no udisksctl on PATH
        bool unmounted;
        std::size_t calls;
    } cases[] = {
        {"not mounted", false, "exit 1", true, 0},
        {"unmounted by udisks", true, f.UnmountAllLines(), true, 1},
        {"udisks refuses", true, busy, false, 1},
        {"udisks claims but leaves it", true, "exit 0", false, 1},
        {"no udisks", true, std::nullopt, false, 0},
    };
    for (const auto& c : cases) {
        f.Reset();
        // The mount point is a plain folder of the test, so the unmount call always fails here.
        if (c.mounted) f.Mount("cdrom", disc);
        if (c.standIn) f.StandInUdisks(*c.standIn);
        // A marker text, to show that success leaves the caller's string alone.
        std::string reason = "untouched";
        EXPECT_EQ(drives.UnmountDisc('D', &reason), c.unmounted) << c.name;
        EXPECT_EQ(f.UdisksCalls(), std::vector<std::string>(c.calls, "unmount -b " + f.dev / "sr0"))
            << c.name;
        // When udisksctl refuses, its message is the reason. When it is missing, or claims success
        // but leaves the mount, the reason is the unmount call's error, which depends on the
        // user's rights and on the folder: EPERM without privilege, EINVAL for a folder that is no
        // mount point, ENOENT for a missing one.
        if (c.unmounted)
            EXPECT_EQ(reason, "untouched") << c.name;
        else if (c.standIn == busy)
            EXPECT_EQ(reason, "Error unmounting /dev/sr0: target is busy");
        else
            EXPECT_TRUE(reason == std::strerror(EINVAL) || reason == std::strerror(EPERM) ||
                        reason == std::strerror(ENOENT))
                << c.name << ": " << reason;
    }
    // A letter without an optical drive has nothing to unmount, which counts as success; the
    // reason may be null here.
    EXPECT_TRUE(drives.UnmountDisc('C', nullptr));
}

}  // namespace
}  // namespace tovi::platform
