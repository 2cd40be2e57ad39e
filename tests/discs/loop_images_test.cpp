// Disc images through udisks' loop devices, against a recording stand-in of udisksctl: the
// commands, in the C locale, never asking for a password; the desktop's own mount taken; what is
// not the launcher's never touched; a CD game's play through them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "disc_image_maker.h"
#include "launcher/play/game_play.h"
#include "platform/discs/disc_images_linux.h"
#include "platform/fake/fake_busy_sign.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/fake/fake_sleeper.h"
#include "tests/support/fake_cd_prompt.h"
#include "tests/support/keeper_path.h"
#include "tests/support/script_game.h"
#include "tests/support/stand_in_tool.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
namespace fs = std::filesystem;

class LoopImages : public testing::Test {
protected:
    void SetUp() override {
        std::string failed = test::MakeIsoImage(folder / "star.iso", "STAR", {{"README.TXT", "x"}});
        if (!failed.empty()) GTEST_SKIP() << failed;
        // The canonical path is what the launcher passes to udisksctl and records, so the expected
        // commands are built from it even if the temporary folder is reached through a link.
        image = fs::canonical(folder / "star.iso").string();
        test::MakeDir(Tools());
        fs::create_directory(folder / "runtime");
        fs::permissions(folder / "runtime", fs::perms::owner_all);
        // The iso9660 line is what lets the loop way be tried at all; a test below rewrites this
        // file without it and expects no command.
        test::WriteFile(folder / "filesystems", "nodev\tproc\n\tiso9660\n");
        test::WriteFile(Table(), "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
        test::MakeDir(folder / "sys/loop7/loop");
        // Plays the part of sysfs, where the kernel names the file behind a loop device. It
        // matches the image from the start, so the device counts as the launcher's own until a
        // test changes it.
        test::WriteFile(folder / "sys/loop7/loop/backing_file", image + "\n");
        // Only the stand-ins from now on: neither fuseiso nor a real udisksctl is found.
        path.emplace(Tools());
    }

    std::string Tools() const { return folder / "tools"; }
    std::string Table() const { return folder / "mountinfo"; }
    std::string Media() const { return folder / "media/STAR"; }
    // One line in the format of /proc/self/mountinfo: the mount point is the fifth field, and the
    // file system type and device follow the lone dash. The line feed ends the entry, so lines can
    // be appended one after another.
    std::string MountLine() const {
        return "40 22 7:7 / " + Media() + " ro,nosuid - iso9660 /dev/loop7 ro\n";
    }
    // The stand-in: each command as udisks answers it, with `extra` shell lines for a command.
    void StandIn(const std::string& loopSetupExtra = "", const std::string& mountBody = "",
                 const std::string& unmountBody = "") {
        // By default a mount does two things, as udisks would: it adds the line to the table and
        // prints where the disc went. A body given by the test replaces both.
        std::string mount = mountBody.empty()
                                ? "printf '%s' '" + MountLine() + "' >> '" + Table() +
                                      "'; echo 'Mounted /dev/loop7 at " + Media() + "'"
                                : mountBody;
        std::string unmount =
            unmountBody.empty() ? "/usr/bin/sed -i '/loop7 /d' '" + Table() + "'" : unmountBody;
        // Each run first appends the LC_ALL it was given to a file, then answers by its first
        // argument. In "loop-setup -r -f image" the image is $4. loop-delete removes backing_file,
        // as the kernel does when a loop device is released.
        test::WriteStandIn(Tools(), "udisksctl",
                           "echo \"$LC_ALL\" >> '" + Tools() +
                               "/locale'\n"
                               "case \"$1\" in\n"
                               "loop-setup) echo \"Mapped file $4 as /dev/loop7.\"; " +
                               loopSetupExtra +
                               " ;;\n"
                               "mount) " +
                               mount +
                               " ;;\n"
                               "unmount) " +
                               unmount +
                               " ;;\n"
                               "loop-delete) /usr/bin/rm -f '" +
                               (folder / "sys/loop7/loop/backing_file") +
                               "' ;;\n"
                               "esac");
    }
    std::vector<std::string> Calls() const { return test::StandInCalls(Tools(), "udisksctl"); }
    // Each call gives a new object over the same table and device files, so a test can attach with
    // one and detach with another. Only the address of `sleeper` is handed over, so the object
    // must not outlive the fixture.
    LinuxDiscImages Images() {
        DiscImageSetup setup;
        setup.mountTable = Table();
        setup.fileSystems = folder / "filesystems";
        setup.modules = folder / "modules";
        setup.blockDevices = folder / "sys";
        setup.runtimeFolder = folder / "runtime";
        setup.bootId = "boot-1";
        setup.sleeper = &sleeper;
        return LinuxDiscImages(setup);
    }
    // A tovi-discs folder that was never made counts as no image folders, so the tests can expect
    // 0 whether or not an attach got that far.
    std::size_t ImageFolders() const {
        fs::path images = folder / "runtime/tovi-discs";
        return fs::exists(images) ? std::distance(fs::directory_iterator(images), {}) : 0;
    }

    test::TempFolder folder;
    std::string image;
    FakeSleeper sleeper;
    // Empty until SetUp has made the image, which needs the real PATH; a test skipped before that
    // never changes the PATH.
    std::optional<test::ScopedPath> path;
};

TEST_F(LoopImages, AnIsoImageIsSetUpReadOnlyMountedAndGivenBackInTheCLocale) {
    StandIn();
    // A Japanese desktop: udisks would answer in Japanese, which the launcher cannot read.
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    LinuxDiscImages images = Images();
    AttachOutcome attached = images.Attach(folder / "star.iso");
    ::unsetenv("LC_ALL");
    ASSERT_EQ(attached.failure, AttachOutcome::Failure::None) << attached.reason;
    EXPECT_EQ(attached.attached.way, AttachedImage::Way::Loop);
    EXPECT_EQ(attached.attached.loopDevice, "/dev/loop7");
    EXPECT_EQ(attached.attached.mountPoint, Media());
    EXPECT_EQ(attached.attached.image, image);
    EXPECT_EQ(attached.attached.bootId, "boot-1");
    EXPECT_EQ(attached.volume.label, "STAR");
    // The order matters: the device has to exist before it can be mounted, and -r makes it
    // read-only from the start.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"loop-setup -r -f " + image + " --no-user-interaction",
                                        "mount -b /dev/loop7 --no-user-interaction"}));
    EXPECT_EQ(ImageFolders(), 1u);  // the place Wine's view of the disc goes

    DetachOutcome detached = images.Detach(attached.attached);
    EXPECT_TRUE(detached.detached) << detached.reason;
    // The list still holds the first two commands, since the record of calls grows through the
    // whole test. Giving back runs in the reverse order: unmount, then delete the device.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"loop-setup -r -f " + image + " --no-user-interaction",
                                        "mount -b /dev/loop7 --no-user-interaction",
                                        "unmount -b /dev/loop7 --no-user-interaction",
                                        "loop-delete -b /dev/loop7 --no-user-interaction"}));
    // One line for each of the four commands. The first two ran while LC_ALL was Japanese, the
    // last two with it unset, and the launcher passed C both times.
    EXPECT_EQ(test::ReadFile(Tools() + "/locale"), "C\nC\nC\nC\n");
    EXPECT_EQ(ImageFolders(), 0u);
}

TEST_F(LoopImages, TheDesktopsOwnMountOfTheNewDeviceIsUsed) {
    // The desktop mounts a new device the moment it appears.
    StandIn("printf '%s' '" + MountLine() + "' >> '" + Table() + "'");
    AttachOutcome attached = Images().Attach(folder / "star.iso");
    ASSERT_EQ(attached.failure, AttachOutcome::Failure::None) << attached.reason;
    EXPECT_EQ(attached.attached.mountPoint, Media());
    // No mount command follows: the launcher finds the mount in the table and takes its mount
    // point from there.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"loop-setup -r -f " + image + " --no-user-interaction"}));
}

TEST_F(LoopImages, WhatUdisksRefusesIsSaidAndNothingStaysBehind) {
    struct Case {
        const char* name;
        std::string loopSetup;  // shell lines that replace the answer to loop-setup
        std::string mount;
        const char* said;
        std::size_t calls;
    } cases[] = {
        {"not allowed", "", "", "Not authorized", 1},
        {"mount refused", "-", "echo 'Error mounting /dev/loop7: wrong fs type' >&2; exit 1",
         "wrong fs type", 3},
    };
    for (const auto& c : cases) {
        // The record of calls would otherwise run on from one case to the next and spoil the
        // counts.
        fs::remove(Tools() + "/udisksctl.calls");
        if (c.loopSetup.empty())
            test::WriteStandIn(Tools(), "udisksctl",
                               "echo 'Error setting up loop device for x: "
                               "GDBus.Error:org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain: "
                               "Not authorized to perform operation' >&2; exit 1");
        else
            StandIn("", c.mount);
        AttachOutcome attached = Images().Attach(folder / "star.iso");
        // Without fuseiso there is no other way: both failures are told.
        EXPECT_EQ(attached.failure, AttachOutcome::Failure::NoAttacher) << c.name;
        EXPECT_EQ(attached.missing, "fuseiso") << c.name;
        // What udisks said must still be in the reason, although the failure named is the missing
        // fuseiso.
        EXPECT_NE(attached.reason.find(c.said), std::string::npos) << c.name << attached.reason;
        EXPECT_EQ(Calls().size(), c.calls) << c.name;
        // Three calls are loop-setup, the refused mount and the clean-up: a device that was set up
        // has to be deleted again when its mount fails. When loop-setup itself is refused there is
        // no device, and the count stays at 1.
        if (c.calls == 3) {
            EXPECT_EQ(Calls()[2], "loop-delete -b /dev/loop7 --no-user-interaction");
        }
        EXPECT_EQ(ImageFolders(), 0u) << c.name;
    }
}

TEST_F(LoopImages, ARawImageIsNotForTheKernelAndAMachineWithoutIsoSupportUsesNoLoop) {
    StandIn();
    test::WriteRawImage(folder / "star.iso", folder / "star.bin");
    EXPECT_EQ(Images().Attach(folder / "star.bin").failure, AttachOutcome::Failure::NoAttacher);
    test::WriteFile(folder / "filesystems", "nodev\tproc\n\text4\n");
    EXPECT_EQ(Images().Attach(folder / "star.iso").failure, AttachOutcome::Failure::NoAttacher);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(LoopImages, ABusyDiscIsTriedAgainThenUnmountedLazily) {
    // A program still holds a file of the disc: only a lazy unmount succeeds.
    StandIn("", "",
            "case \"$*\" in *--force*) /usr/bin/sed -i '/loop7 /d' '" + Table() +
                "' ;; *) echo 'target is busy' >&2; exit 1 ;; esac");
    LinuxDiscImages images = Images();
    AttachOutcome attached = images.Attach(folder / "star.iso");
    ASSERT_EQ(attached.failure, AttachOutcome::Failure::None);
    EXPECT_TRUE(images.Detach(attached.attached).detached);
    auto calls = Calls();
    // Two commands to attach, ten plain unmounts, one forced and one loop-delete make 14, so the
    // forced one is at index 12 and the delete at 13.
    ASSERT_EQ(calls.size(), 2u + 10 + 1 + 1);
    EXPECT_EQ(calls[2], "unmount -b /dev/loop7 --no-user-interaction");
    EXPECT_EQ(calls[12], "unmount -b /dev/loop7 --force --no-user-interaction");
    EXPECT_EQ(calls[13], "loop-delete -b /dev/loop7 --no-user-interaction");
    // Nine waits for ten tries: there is one between each plain unmount and the next, and none
    // before the forced one.
    EXPECT_EQ(sleeper.TakeSleeps(), std::vector<int>(9, 200));
}

TEST_F(LoopImages, ARecordOfWhatIsNoLongerTheLaunchersTouchesNothing) {
    StandIn();
    AttachedImage recorded{AttachedImage::Way::Loop,
                           image,
                           Media(),
                           "/dev/loop7",
                           folder / "runtime/tovi-discs/disc-old",
                           "boot-1",
                           "",
                           0,
                           {}};
    // The table still lists the mount, so a detach that trusted it without checking the record
    // would find something to unmount.
    test::WriteFile(Table(), MountLine());
    struct Case {
        const char* name;
        AttachedImage record;
        std::string backing;
    } cases[] = {
        {"another boot", recorded, image},
        {"the device now serves another file", recorded, "/home/u/other.iso"},
        {"the device is gone", recorded, ""},
        {"no loop device", recorded, image},
    };
    // Each case breaks one thing only: the boot id here, the device name below, and in the two
    // between them the file behind the device.
    cases[0].record.bootId = "boot-0";
    cases[3].record.loopDevice = "/dev/sda1";
    for (const auto& c : cases) {
        // Removed first, so that the case with an empty backing has no file at all, as for a
        // device that is gone.
        fs::remove(folder / "sys/loop7/loop/backing_file");
        if (!c.backing.empty()) test::WriteFile(folder / "sys/loop7/loop/backing_file", c.backing);
        // True although nothing was undone: there is nothing of the launcher's left to detach, so
        // the record need not be kept.
        EXPECT_TRUE(Images().Detach(c.record).detached) << c.name;
        EXPECT_TRUE(Calls().empty()) << c.name;
    }
    EXPECT_EQ(test::ReadFile(Table()), MountLine());
}

// The same through a CD game's play: attached instead of the tray, detached once it has ended.
TEST_F(LoopImages, ACdGamesPlayAttachesItsIsoThroughUdisksAndDetachesItAfter) {
    StandIn();
    test::TestEnv env;
    test::MakeDir(folder / "group");
    test::WriteFile(folder / "group/CD.Log", "");
    // The script ends at once, so WaitForGame returns without the test having to close the game.
    std::string game = test::WriteScriptGame(folder / "game", "exit 0");
    GameSlot slot(env.services);
    slot.RestoreEntry(SlotEntry{"CD", game, {}, 'E', 1});
    slot.SetFolder(folder / "group");
    slot.LoadHistory();
    ASSERT_TRUE(slot.SetDiscImage(image));
    Environment environment = Environment::OfProcess();
    ProgramResolver programs(env.files, environment, folder.Path());
    LinuxProcesses processes(test::KeeperPath());
    PollProcessWait wait;
    FakeOpticalDrives drives;
    FakeBusySign busy;
    test::FakeCdPrompt prompt;
    LinuxDiscImages images = Images();
    PlayServices services{env.services, programs, processes, wait, drives, sleeper, prompt, busy};
    // The images are handed over by address, so `images` has to stay alive for as long as `play`
    // uses the services.
    services.images = &images;
    GamePlay play(services, folder / "Tovi.play");

    ASSERT_TRUE(play.StartPlay(slot, {}));
    EXPECT_TRUE(play.WaitForGame());
    EXPECT_EQ(play.FinishPlay(), 1);
    // The same four commands as a direct attach and detach, each once: the play neither sets the
    // image up twice nor leaves the device behind.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"loop-setup -r -f " + image + " --no-user-interaction",
                                        "mount -b /dev/loop7 --no-user-interaction",
                                        "unmount -b /dev/loop7 --no-user-interaction",
                                        "loop-delete -b /dev/loop7 --no-user-interaction"}));
    // With the image attached in place of a disc, the player must not be asked to insert one.
    EXPECT_EQ(prompt.Shown(), 0);
    // After a clean end no record of attached images may stay, or the next start would try to
    // detach what is already gone.
    EXPECT_FALSE(fs::exists(folder / "Tovi.images"));
    EXPECT_EQ(ImageFolders(), 0u);
}

}  // namespace
}  // namespace tovi::platform
