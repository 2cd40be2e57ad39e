// Disc images through FUSE with the real fuseiso: a real ISO 9660 image (and its sectors as a
// .bin named by a .cue sheet) attached read-only in the launcher's folder under the runtime
// folder, its files read, then detached with nothing left; what a killed launcher left attached
// detached from its record by a launcher started again.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "disc_image_maker.h"
#include "platform/core/tool_runner.h"
#include "platform/discs/attached_images.h"
#include "platform/discs/disc_images_linux.h"
#include "platform/drives/mount_table.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
namespace fs = std::filesystem;

// Reads the kernel's table afresh on each call, so it can be asked both before and after a detach.
// A table that cannot be read counts as empty, which answers false.
bool IsMounted(const std::string& point) {
    for (const auto& mount : ParseMountTable(ReadMountTable("/proc/self/mountinfo").value_or("")))
        if (mount.mountPoint == point) return true;
    return false;
}

class FuseImages : public testing::Test {
protected:
    void SetUp() override {
        std::string failed =
            test::MakeIsoImage(Iso(), "STAR_QUEST", {{"README.TXT", "DISC DATA 12345\n"}}, true);
        if (!failed.empty()) GTEST_SKIP() << failed;
        // The dereferences of FindOnPath further down rely on this check. A skipped test has an
        // empty left_, so TearDown does not dereference a missing tool either.
        if (!FindOnPath("fuseiso") || !FindOnPath("fusermount"))
            GTEST_SKIP() << "fuseiso (Debian: fuseiso) is not installed: no FUSE mount to test";
        // FUSE itself may be barred here (no /dev/fuse in a container): tried once by hand.
        std::string trial = folder / "trial";
        fs::create_directory(trial);
        ToolRun run =
            RunTool(*FindOnPath("fuseiso"), {"-n", Iso(), trial}, std::chrono::seconds(20));
        // The mount table decides whether the trial worked, not the tool's exit status;
        // run.Reason() only explains the skip.
        if (!IsMounted(trial)) GTEST_SKIP() << "FUSE cannot mount here: " << run.Reason();
        RunTool(*FindOnPath("fusermount"), {"-u", trial}, std::chrono::seconds(20));

        fs::create_directory(Runtime());
        // Replacing the mode clears whatever the umask let group and others have. With group
        // rights added the launcher refuses the folder, as the last test shows.
        fs::permissions(Runtime(), fs::perms::owner_all, fs::perm_options::replace);
        // No loop device: the kernel is taken for one without ISO 9660.
        test::WriteFile(folder / "filesystems", "nodev\tproc\n");
    }
    // Runs after a failed assertion too, and before `folder` is destroyed, so leftover mounts are
    // undone while their folders still exist. The result is ignored: for a mount the test has
    // already detached there is nothing left to undo.
    void TearDown() override {
        for (const auto& left : left_)
            RunTool(*FindOnPath("fusermount"), {"-u", left}, std::chrono::seconds(20));
    }

    std::string Iso() const { return folder / "star.iso"; }
    std::string Runtime() const { return folder / "runtime"; }
    // The mount table and the boot id keep their defaults, because the mounts made here are real
    // ones of the running kernel.
    DiscImageSetup ImageSetup() const {
        DiscImageSetup setup;
        setup.fileSystems = folder / "filesystems";
        setup.modules = folder / "no-modules";
        setup.runtimeFolder = Runtime();
        return setup;
    }
    // A mount the test must undo should it fail half-way.
    void Undo(const std::string& point) { left_.push_back(point); }
    std::string Read(const std::string& path) { return test::ReadFile(path); }

    test::TempFolder folder;

private:
    std::vector<std::string> left_;
};

TEST_F(FuseImages, AnIsoImageIsMountedReadOnlyInTheLaunchersFolderAndLeavesNothing) {
    LinuxDiscImages images(ImageSetup());
    AttachOutcome outcome = images.Attach(Iso());
    ASSERT_EQ(outcome.failure, AttachOutcome::Failure::None) << outcome.reason;
    const AttachedImage& attached = outcome.attached;
    // Registered before the checks below, so that the mount is still undone if a later ASSERT ends
    // the test early.
    Undo(attached.mountPoint);
    EXPECT_EQ(attached.way, AttachedImage::Way::Fuse);
    EXPECT_EQ(attached.image, fs::canonical(Iso()).string());
    // The mount point lies in a folder of its own image, which lies in tovi-discs under the
    // runtime folder. Detach must remove that image folder as well as unmount what is inside it.
    EXPECT_EQ(fs::path(attached.mountPoint).parent_path(), fs::path(attached.folder));
    EXPECT_EQ(fs::path(attached.folder).parent_path(), fs::canonical(Runtime()) / "tovi-discs");
    EXPECT_TRUE(IsMounted(attached.mountPoint));
    EXPECT_EQ(outcome.volume.label, "STAR_QUEST");
    EXPECT_EQ(Read(attached.mountPoint + "/README.TXT"), "DISC DATA 12345\n");
    EXPECT_FALSE(std::ofstream(attached.mountPoint + "/new.txt"));  // read-only
    struct stat st {};
    ASSERT_EQ(::stat(attached.folder.c_str(), &st), 0);
    // Masked to the permission bits, because st_mode also carries the file type.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    DetachOutcome detached = images.Detach(attached);
    EXPECT_TRUE(detached.detached) << detached.reason;
    EXPECT_FALSE(IsMounted(attached.mountPoint));
    EXPECT_FALSE(fs::exists(attached.folder));
}

TEST_F(FuseImages, ACueSheetIsAttachedThroughTheBinItNames) {
    // The file is Star.BIN while the sheet says star.bin: where file names are case-sensitive, the
    // attach works only if the name is matched without regard to case.
    test::WriteRawImage(Iso(), folder / "Star.BIN");
    test::WriteFile(folder / "star.cue", "FILE \"star.bin\" BINARY\n  TRACK 01 MODE1/2352\n");
    LinuxDiscImages images(ImageSetup());
    AttachOutcome outcome = images.Attach(folder / "star.cue");
    ASSERT_EQ(outcome.failure, AttachOutcome::Failure::None) << outcome.reason;
    Undo(outcome.attached.mountPoint);
    // The record names the .bin that is mounted, not the sheet that was picked.
    EXPECT_EQ(outcome.attached.image, fs::canonical(folder / "Star.BIN").string());
    EXPECT_EQ(outcome.volume.label, "STAR_QUEST");
    EXPECT_EQ(Read(outcome.attached.mountPoint + "/README.TXT"), "DISC DATA 12345\n");
    EXPECT_TRUE(images.Detach(outcome.attached).detached);
    EXPECT_FALSE(IsMounted(outcome.attached.mountPoint));
}

TEST_F(FuseImages, WhatAKilledLauncherLeftIsDetachedFromItsRecordByTheNextOne) {
    const std::string record = folder / "Tovi.images";
    AttachedImage attached;
    {
        LinuxDiscImages first(ImageSetup());
        AttachOutcome outcome = first.Attach(Iso());
        ASSERT_EQ(outcome.failure, AttachOutcome::Failure::None) << outcome.reason;
        attached = outcome.attached;
        Undo(attached.mountPoint);
        // Set by hand before writing, so that the comparison after reading covers this field with
        // a real value too.
        attached.winePrefix = "/home/u/.wine";
        LinuxFileSystem files;
        ASSERT_TRUE(WriteAttachedImages(files, record, {attached}));
    }  // killed here: nothing detached
    ASSERT_TRUE(IsMounted(attached.mountPoint));

    // The next launcher may run in another session, with a runtime folder of its own.
    DiscImageSetup another = ImageSetup();
    another.runtimeFolder = folder / "runtime-2";
    fs::create_directory(*another.runtimeFolder);
    fs::permissions(*another.runtimeFolder, fs::perms::owner_all, fs::perm_options::replace);
    LinuxDiscImages next(another);
    auto left = ReadAttachedImages(record);
    ASSERT_TRUE(left);
    // The whole record must survive being written and read, since the second object never saw the
    // attach and has only the record to go by.
    ASSERT_EQ(*left, std::vector<AttachedImage>{attached});
    EXPECT_TRUE(next.Detach(left->front()).detached);
    EXPECT_FALSE(IsMounted(attached.mountPoint));
    EXPECT_FALSE(fs::exists(attached.folder));
}

TEST_F(FuseImages, AMountOutsideTheLaunchersFolderIsNeverUnmounted) {
    // The user's own fuseiso mount, named by a forged or stale record.
    std::string mine = folder / "mine";
    fs::create_directory(mine);
    RunTool(*FindOnPath("fuseiso"), {"-n", Iso(), mine}, std::chrono::seconds(20));
    ASSERT_TRUE(IsMounted(mine));
    Undo(mine);
    DiscImageSetup setup = ImageSetup();
    setup.bootId = "this boot";
    // The boot id matches the setup's, so the record cannot be dismissed as one from an earlier
    // boot. What still gives it away is its folder, which is the mount itself and not one under
    // tovi-discs.
    AttachedImage forged{AttachedImage::Way::Fuse, Iso(), mine, "", mine, "this boot", "", 0, {}};
    EXPECT_TRUE(LinuxDiscImages(setup).Detach(forged).detached);  // the record may go
    EXPECT_TRUE(IsMounted(mine));
}

TEST_F(FuseImages, WhatCannotBeAttachedIsSaidBeforeAnyToolRuns) {
    using Failure = AttachOutcome::Failure;
    // Forty sectors reach past sector 16, where ISO 9660 puts its first volume descriptor, so this
    // image is long enough and fails for having no descriptor.
    test::WriteFile(folder / "zeros.iso", std::string(40 * 2048, '\0'));
    test::WriteFile(folder / "none.cue", "FILE \"gone.bin\" BINARY\n");
    struct Case {
        std::string image;
        Failure failure;
        std::string file;
    } cases[] = {
        {folder / "missing.iso", Failure::ImageUnreadable, folder / "missing.iso"},
        {folder.Path(), Failure::ImageUnreadable, folder.Path()},
        {folder / "zeros.iso", Failure::NoDataTrack, folder / "zeros.iso"},
        {folder / "none.cue", Failure::CueFileMissing, "gone.bin"},
    };
    LinuxDiscImages images(ImageSetup());
    for (const auto& c : cases) {
        AttachOutcome outcome = images.Attach(c.image);
        EXPECT_EQ(outcome.failure, c.failure) << c.image;
        // The file reported is the path that was picked, except for the sheet, where it is the
        // name written in it: gone.bin.
        EXPECT_EQ(outcome.file, c.file) << c.image;
    }
    // The runtime folder must be the user's alone, as the desktop makes it.
    fs::permissions(Runtime(), fs::perms::group_all, fs::perm_options::add);
    // The first test attaches this same image with the folder at 0700, so the refusal here comes
    // from the added group bits.
    EXPECT_EQ(images.Attach(Iso()).failure, Failure::NoRuntimeFolder);
    DiscImageSetup none = ImageSetup();
    none.runtimeFolder = folder / "no-runtime";
    EXPECT_EQ(LinuxDiscImages(none).Attach(Iso()).failure, Failure::NoRuntimeFolder);
}

}  // namespace
}  // namespace tovi::platform
