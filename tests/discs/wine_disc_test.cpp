// The real thing: a real ISO 9660 image attached through fuseiso, a drive letter of the suite's
// Wine prefix lent to it, and a tiny Windows program under the real Wine that finds a CD-ROM
// there with the image's label, serial number and files; afterwards nothing stays attached and
// the prefix is as it was, also when the launcher was killed during the play.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "disc_image_maker.h"
#include "platform/core/tool_runner.h"
#include "platform/discs/attached_images.h"
#include "platform/discs/disc_images_linux.h"
#include "platform/drives/mount_table.h"
#include "platform/wine/wine_lent_letter.h"
#include "platform/wine/wine_registry_text.h"
#include "platform/wine/wine_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wine_test_prefix.h"

namespace tovi::platform {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kDrives = "Software\\\\Wine\\\\Drives";

bool IsMounted(const std::string& point) {
    for (const auto& mount : ParseMountTable(ReadMountTable("/proc/self/mountinfo").value_or("")))
        if (mount.mountPoint == point) return true;
    return false;
}

// What the prefix's drives are: its links and their targets, and the Drives key's values.
std::string DrivesOf(const std::string& prefix) {
    std::string drives;
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(prefix + "/dosdevices"))
        names.insert(entry.path().filename().string());
    for (const auto& name : names) {
        std::error_code ec;
        drives +=
            name + " -> " + fs::read_symlink(prefix + "/dosdevices/" + name, ec).string() + "\n";
    }
    std::string registry = test::ReadFile(prefix + "/system.reg");
    for (char letter = 'd'; letter <= 'q'; ++letter) {
        std::string name = std::string("\"") + letter + ":\"";
        if (auto value = FindRegistryValue(registry, kDrives, name).lines) drives += *value + "\n";
    }
    return drives;
}

class WineDisc : public testing::Test {
protected:
    void SetUp() override {
        std::string failed = test::ReadyForRealWine(TOVI_DISC_PROBE, Prefix());
        if (!failed.empty()) GTEST_SKIP() << failed;
        wine_ = FindOnPath("wine").value_or("");
        failed = test::MakeIsoImage(folder / "star.iso", "TOVI_DISC",
                                    {{"README.TXT", "DISC DATA 12345\n"}}, true);
        if (!failed.empty()) GTEST_SKIP() << failed;
        if (!FindOnPath("fuseiso") || !FindOnPath("fusermount"))
            GTEST_SKIP() << "fuseiso (Debian: fuseiso) is not installed";
        fs::create_directory(folder / "runtime");
        fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        test::WriteFile(folder / "filesystems", "nodev\tproc\n");  // through FUSE
        setup_.fileSystems = folder / "filesystems";
        setup_.modules = folder / "no-modules";
        setup_.runtimeFolder = folder / "runtime";
        ASSERT_TRUE(ServerEnded());
    }
    void TearDown() override {
        ::unsetenv("WINEPREFIX");
        ::unsetenv("WINEDEBUG");
    }

    static std::string Prefix() { return TOVI_WINE_TEST_PREFIX; }
    // Wine's server outlives the program by its services' seconds.
    bool ServerEnded() {
        SystemSleeper real;
        return WaitForWineServerEnd(Prefix(), 60s, real);
    }
    AttachOutcome Attach() {
        AttachOutcome outcome = LinuxDiscImages(setup_).Attach(folder / "star.iso");
        if (outcome.failure == AttachOutcome::Failure::AttachFailed)
            ADD_FAILURE() << "FUSE may be barred here: " << outcome.reason;
        return outcome;
    }
    LetterLoan Loan(char letter, const AttachOutcome& attached) {
        return {Prefix(),
                letter,
                attached.attached.mountPoint,
                attached.attached.folder + "/wine-root",
                attached.volume.label,
                attached.volume.serial};
    }
    static WineServerWait Waiting(std::chrono::milliseconds limit) {
        WineServerWait wait;
        wait.limit = limit;
        return wait;
    }
    // What the Windows program says of the letter.
    std::string Probe(char letter) {
        ToolRun run = RunTool(wine_, {TOVI_DISC_PROBE, std::string(1, letter), "readme.txt"}, 3min);
        EXPECT_TRUE(run.Succeeded()) << run.Reason();
        std::string said = run.output;
        std::erase(said, '\r');
        return said;
    }
    static std::string Expected(const AttachOutcome& attached) {
        char serial[16];
        std::snprintf(serial, sizeof serial, "%08x", static_cast<unsigned>(attached.volume.serial));
        // 5 is DRIVE_CDROM.
        return "type=5\nlabel=TOVI_DISC\nserial=" + std::string(serial) +
               "\nfile=DISC DATA 12345\n";
    }

    test::TempFolder folder;
    DiscImageSetup setup_;
    std::string wine_;
};

TEST_F(WineDisc, ALetterThePrefixLacksIsACdromWithTheImagesLabelAndFilesForThePlay) {
    const std::string before = DrivesOf(Prefix());
    ASSERT_EQ(before.find("p:"), std::string::npos) << before;
    AttachOutcome attached = Attach();
    ASSERT_EQ(attached.failure, AttachOutcome::Failure::None) << attached.reason;
    ASSERT_EQ(LendLetter(Loan('P', attached), Waiting(5s)), LendOutcome::Lent);

    EXPECT_EQ(Probe('P'), Expected(attached));

    EXPECT_EQ(ReturnLetter(Prefix(), 'P', Waiting(60s)), ReturnOutcome::Returned);
    EXPECT_TRUE(LinuxDiscImages(setup_).Detach(attached.attached).detached);
    EXPECT_FALSE(IsMounted(attached.attached.mountPoint));
    EXPECT_FALSE(fs::exists(attached.attached.folder));
    EXPECT_EQ(DrivesOf(Prefix()), before);
}

TEST_F(WineDisc, TheUsersOwnDriveIsLentAndPutBackByTheStartAfterAKilledLauncher) {
    // winecfg's autodetection gave the user's drive its letter, a link to where the desktop
    // mounts its discs, its device and the type "cdrom".
    fs::create_directory(folder / "cdrom0");
    const std::string link = Prefix() + "/dosdevices/o:";
    ASSERT_FALSE(fs::exists(fs::symlink_status(link))) << "left by an earlier run";
    fs::create_directory_symlink(folder / "cdrom0", link);
    fs::create_symlink("/dev/sr0", link + ":");
    const std::string registryPath = Prefix() + "/system.reg";
    const std::string original = test::ReadFile(registryPath);
    test::WriteFile(registryPath,
                    SetRegistryValue(original, kDrives, "\"o:\"", "\"o:\"=\"cdrom\"", false));
    const std::string users = DrivesOf(Prefix());

    const std::string record = folder / "Tovi.images";
    {
        AttachOutcome attached = Attach();
        ASSERT_EQ(attached.failure, AttachOutcome::Failure::None) << attached.reason;
        attached.attached.winePrefix = Prefix();
        LinuxFileSystem files;
        ASSERT_TRUE(WriteAttachedImages(files, record, {attached.attached}));
        ASSERT_EQ(LendLetter(Loan('O', attached), Waiting(5s)), LendOutcome::Lent);
        EXPECT_EQ(Probe('O'), Expected(attached));
    }  // the launcher is killed: nothing is given back or detached

    // The next start: what the record names goes back, then is detached.
    ASSERT_TRUE(ServerEnded());
    auto left = ReadAttachedImages(record);
    ASSERT_TRUE(left && left->size() == 1);
    EXPECT_EQ(ReturnLentLetters(left->front().winePrefix, Waiting(5s)), ReturnOutcome::Returned);
    EXPECT_TRUE(LinuxDiscImages(setup_).Detach(left->front()).detached);
    EXPECT_FALSE(IsMounted(left->front().mountPoint));
    EXPECT_EQ(DrivesOf(Prefix()), users);

    // The user's drive goes, as it came, so the prefix is left as the suite had it.
    fs::remove(link);
    fs::remove(link + ":");
    const bool hadKey = FindRegistryValue(original, kDrives, "\"o:\"").keyFound;
    test::WriteFile(registryPath, SetRegistryValue(test::ReadFile(registryPath), kDrives, "\"o:\"",
                                                   std::nullopt, !hadKey));
}

}  // namespace
}  // namespace tovi::platform
