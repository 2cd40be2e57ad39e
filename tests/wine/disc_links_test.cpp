/*
 * Checks which drive links LinkDiscDrive makes in a Wine prefix, and which it leaves alone. The
 * prefix is only a temporary folder with an empty dosdevices in it, so Wine itself does not run.
 * Each test compares the returned result with the links on disk and with the file that records the
 * launcher's own letters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/wine/wine_disc_links.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
namespace fs = std::filesystem;

class DiscLinks : public testing::Test {
protected:
    DiscLinks() { test::MakeDir(Prefix() + "/dosdevices"); }
    std::string Prefix() const { return folder / "prefix"; }
    std::string Link(const char* name) const { return Prefix() + "/dosdevices/" + name; }
    // Reads the link itself, so the target need not exist; a missing link throws and fails the
    // test.
    std::string Target(const char* name) const { return fs::read_symlink(Link(name)).string(); }

    test::TempFolder folder;
};

TEST_F(DiscLinks, ALetterWithoutLinkIsGivenToTheDiscAndMovedWithTheNextDisc) {
    EXPECT_EQ(LinkDiscDrive(Prefix(), 'E', "/media/u/GAME_1", "/dev/sr1"), DiscLink::Linked);
    EXPECT_EQ(Target("e:"), "/media/u/GAME_1");
    // In Wine, one colon names the drive's folder and two colons its device.
    EXPECT_EQ(Target("e::"), "/dev/sr1");
    // The next disc is mounted under its own label: the launcher's link follows it.
    EXPECT_EQ(LinkDiscDrive(Prefix(), 'E', "/media/u/GAME_2", "/dev/sr1"), DiscLink::Linked);
    EXPECT_EQ(Target("e:"), "/media/u/GAME_2");
    // Linking the same letter twice leaves one line, in lower case.
    EXPECT_EQ(test::ReadFile(Prefix() + "/tovi-disc-links"), "e\n");
}

TEST_F(DiscLinks, AUsersOwnLinkIsNeverChanged) {
    fs::create_directory_symlink("/mnt/cdrom", Link("d:"));
    EXPECT_EQ(LinkDiscDrive(Prefix(), 'D', "/media/u/GAME", "/dev/sr0"), DiscLink::UsersOwn);
    EXPECT_EQ(Target("d:"), "/mnt/cdrom");
    // symlink_status does not follow the link, so even one with a missing target would be found.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Link("d::"))));
    EXPECT_FALSE(test::Exists(Prefix() + "/tovi-disc-links"));
}

TEST_F(DiscLinks, NothingIsLinkedWithoutAPrefixOrForALetterThatNamesNoDrive) {
    EXPECT_EQ(LinkDiscDrive("", 'E', "/media/u/GAME", "/dev/sr1"), DiscLink::NotLinked);
    EXPECT_EQ(LinkDiscDrive(Prefix(), 'C', "/media/u/GAME", "/dev/sr1"), DiscLink::NotLinked);
    EXPECT_EQ(LinkDiscDrive(Prefix(), 'R', "/media/u/GAME", "/dev/sr1"), DiscLink::NotLinked);
    // None of the three refused calls may leave a link behind.
    EXPECT_TRUE(fs::is_empty(Prefix() + "/dosdevices"));
}

}  // namespace
}  // namespace tovi::platform
