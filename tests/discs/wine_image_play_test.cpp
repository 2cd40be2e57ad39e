// The real thing through the launcher's own play: a CD game registered with a drive letter the
// suite's Wine prefix lacks and a real ISO 9660 image, played as the window plays it. The image
// is attached through fuseiso, the tiny Windows program finds a CD-ROM with the image's label
// and files at its letter, no tray or disc prompt appears, and afterwards nothing stays
// attached and the prefix is as it was, also when the launcher was killed during the play and
// started again.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "disc_image_maker.h"
#include "launcher/play/game_play.h"
#include "platform/core/tool_runner.h"
#include "platform/discs/disc_images_linux.h"
#include "platform/drives/mount_table.h"
#include "platform/fake/fake_busy_sign.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/wine/wine_server.h"
#include "tests/support/fake_cd_prompt.h"
#include "tests/support/keeper_path.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wine_test_prefix.h"

namespace tovi::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whatever is mounted from an image of the launcher's, below its runtime folder.
std::vector<std::string> MountsBelow(const std::string& folder) {
    std::vector<std::string> points;
    auto table = platform::ReadMountTable("/proc/self/mountinfo").value_or("");
    for (const auto& mount : platform::ParseMountTable(table))
        if (mount.mountPoint.starts_with(folder)) points.push_back(mount.mountPoint);
    return points;
}

// The prefix's drive links and their targets.
std::string LinksOf(const std::string& prefix) {
    std::set<std::string> lines;
    for (const auto& entry : fs::directory_iterator(prefix + "/dosdevices")) {
        std::error_code ec;
        lines.insert(entry.path().filename().string() + " -> " +
                     fs::read_symlink(entry.path(), ec).string());
    }
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

class WineImagePlay : public testing::Test {
protected:
    static std::string Prefix() { return TOVI_WINE_TEST_PREFIX; }
    void SetUp() override {
        if (std::string(TOVI_DISC_PROBE).empty())
            GTEST_SKIP() << "the MinGW cross compiler (Debian: gcc-mingw-w64-x86-64-win32) was "
                            "not there when the build was configured: no Windows program to run";
        if (!platform::FindOnPath("wine")) GTEST_SKIP() << "Wine is not installed (Debian: wine)";
        std::string failed = MakeIsoImage(folder / "star.iso", "TOVI_DISC",
                                          {{"README.TXT", "DISC DATA 12345\n"}}, true);
        if (!failed.empty()) GTEST_SKIP() << failed;
        if (!platform::FindOnPath("fuseiso") || !platform::FindOnPath("fusermount"))
            GTEST_SKIP() << "fuseiso (Debian: fuseiso) is not installed";
        if (!fs::exists("/dev/fuse")) GTEST_SKIP() << "FUSE (/dev/fuse) is not available here";
        setenv("WINEPREFIX", Prefix().c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        failed = MakeWineTestPrefix(Prefix());
        if (!failed.empty()) GTEST_SKIP() << failed;
        environment = platform::Environment::OfProcess();
        ASSERT_FALSE(fs::exists(fs::symlink_status(Prefix() + "/dosdevices/p:")))
            << "the prefix has a P: of its own";
        linksBefore = LinksOf(Prefix());

        fs::create_directory(folder / "runtime");
        fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        WriteFile(folder / "filesystems", "nodev\tproc\n");  // no ISO 9660: through FUSE
        setup.fileSystems = folder / "filesystems";
        setup.modules = folder / "no-modules";
        setup.runtimeFolder = folder / "runtime";

        MakeDir(folder / "グループ");
        MakeDir(folder / "game");
        fs::copy_file(TOVI_DISC_PROBE, folder / "game/probe.exe");
        WriteFile(folder / "グループ/CDゲーム.Log", "");
        slot.RestoreEntry(
            SlotEntry{J("CDゲーム"), folder / "game/probe.exe P readme.txt seen.txt", {}, 'P', 1});
        slot.SetFolder(folder / "グループ");
        slot.LoadHistory();
        ASSERT_TRUE(slot.SetDiscImage(folder / "star.iso"));
        images = std::make_unique<platform::LinuxDiscImages>(setup);
        services.images = images.get();
    }
    void TearDown() override {
        unsetenv("WINEPREFIX");
        unsetenv("WINEDEBUG");
    }
    // What the game saw, as the probe of tests/discs prints it.
    std::string Seen() {
        std::string seen = ReadFile(folder / "game/seen.txt");
        std::erase(seen, '\r');
        return seen;
    }
    std::string Expected() {
        auto bytes = env.files.OpenBytes(folder / "star.iso");
        auto volume = bytes ? platform::ReadDiscVolume(*bytes) : std::nullopt;
        char serial[16];
        std::snprintf(serial, sizeof serial, "%08x", volume ? volume->serial : 0u);
        // 5 is DRIVE_CDROM.
        return "type=5\nlabel=TOVI_DISC\nserial=" + std::string(serial) +
               "\nfile=DISC DATA 12345\n";
    }
    // Nothing of the image or of the loan is left.
    void ExpectNothingLeft() {
        EXPECT_TRUE(MountsBelow(folder / "runtime").empty());
        EXPECT_TRUE(fs::is_empty(folder / "runtime/tovi-discs"));
        EXPECT_FALSE(fs::exists(folder / "Tovi.images"));
        EXPECT_EQ(LinksOf(Prefix()), linksBefore);
        // Wine's server writes the registry back as it ends: the type is as it was by then.
        platform::SystemSleeper real;
        EXPECT_TRUE(platform::WaitForWineServerEnd(Prefix(), 60s, real));
        EXPECT_EQ(ReadFile(Prefix() + "/system.reg").find("\"p:\"=\"cdrom\""), std::string::npos);
    }

    TempFolder folder;
    TestEnv env;
    platform::Environment environment;
    platform::ProgramResolver programs{env.files, environment, folder.Path()};
    platform::LinuxProcesses processes{KeeperPath()};
    platform::PollProcessWait wait;
    platform::FakeOpticalDrives drives;  // no drive at all
    platform::SystemSleeper sleeper;     // Wine's server is waited for in earnest
    FakeCdPrompt prompt;
    platform::FakeBusySign busy;
    platform::DiscImageSetup setup;
    std::unique_ptr<platform::LinuxDiscImages> images;
    PlayServices services{env.services, programs, processes, wait, drives, sleeper, prompt, busy};
    GameSlot slot{env.services};
    std::string linksBefore;
};

TEST_F(WineImagePlay, TheGameSeesACdromWithTheImagesLabelAndFilesAndNothingStaysAfter) {
    GamePlay game(services, folder / "Tovi.play");
    ASSERT_TRUE(game.StartPlay(slot, {}));
    EXPECT_TRUE(game.WaitForGame());
    EXPECT_EQ(game.FinishPlay(), 1);
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(Seen(), Expected());
    EXPECT_EQ(prompt.Shown(), 0);
    EXPECT_TRUE(drives.TakeCalls().empty());
    ExpectNothingLeft();
}

TEST_F(WineImagePlay, ALauncherKilledDuringThePlayLeavesNothingOnceStartedAgain) {
    {
        GamePlay killed(services, folder / "Tovi.play");
        ASSERT_TRUE(killed.StartPlay(slot, {}));
        EXPECT_TRUE(killed.WaitForGame());
    }  // killed: its play is neither recorded nor its image detached or its letter given back
    EXPECT_EQ(Seen(), Expected());
    EXPECT_FALSE(MountsBelow(folder / "runtime").empty());

    GamePlay next(services, folder / "Tovi.play");
    EXPECT_EQ(next.TakeUpLastPlay([this](int, int) -> GameSlot& { return slot; }),
              GamePlay::LastPlay::None);
    EXPECT_EQ(env.prompter.Take().size(), 1u);  // the play it recorded
    EXPECT_EQ(slot.PlayCount(), 1);
    ExpectNothingLeft();
}

}  // namespace
}  // namespace tovi::test
