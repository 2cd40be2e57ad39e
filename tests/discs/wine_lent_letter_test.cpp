// A Wine drive letter lent to a disc image for a play and given back: the links, the drive type
// in the registry and Wine's view of the disc, each noted before it changes; a crash, a running
// Wine server and the user's own changes.

#include "platform/wine/wine_lent_letter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/fake/fake_sleeper.h"
#include "platform/wine/disc_links_record.h"
#include "platform/wine/wine_disc_links.h"
#include "platform/wine/wine_server.h"
#include "tests/support/temp_folder.h"
#include "wine_server_lock.h"

namespace tovi::platform {
namespace {
namespace fs = std::filesystem;

const std::string kRegistryHead =
    "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n"
    "[Software\\\\Classes] 1700000000\n#time=1d9\n\"x\"=\"y\"\n\n";
const std::string kRegistryTail =
    "[Software\\\\Wine\\\\Fonts] 1700000001\n\"LogPixels\"=dword:60\n";

class LentLetters : public testing::Test {
protected:
    LentLetters() {
        test::MakeDir(Prefix() + "/dosdevices");
        fs::create_directory_symlink("../drive_c", Link("c:"));
        test::MakeDir(Disc() + "/DATA");
        test::WriteFile(Disc() + "/README.TXT", "disc");
        test::MakeDir(folder / "image");
        test::MakeDir(folder / "servers");
        wait.limit = std::chrono::milliseconds(300);
        wait.sleeper = &sleeper;
        wait.serverFolders = {folder / "run", folder / "tmp", folder / "servers"};
    }
    // Where Wine's own builds keep the server's folder.
    std::string ServerPlace() const {
        return folder / ("servers/.wine-" + std::to_string(::getuid()));
    }
    std::string Prefix() const { return folder / "prefix"; }
    std::string Disc() const { return folder / "disc"; }
    std::string View() const { return folder / "image/wine-root"; }
    std::string Link(const char* name) const { return Prefix() + "/dosdevices/" + name; }
    std::optional<std::string> Target(const char* name) const {
        std::error_code ec;
        auto target = fs::read_symlink(Link(name), ec);
        if (ec) return std::nullopt;
        return target.string();
    }
    std::string Registry() const { return test::ReadFile(Prefix() + "/system.reg"); }
    void SetRegistry(const std::string& drives) {
        test::WriteFile(Prefix() + "/system.reg", kRegistryHead + drives + kRegistryTail);
    }
    LendOutcome Lend(char letter = 'D') {
        return LendLetter({Prefix(), letter, Disc(), View(), "STAR_QUEST", 0x1234abcd}, wait);
    }
    bool RecordExists() const { return fs::exists(Prefix() + "/tovi-disc-links"); }

    test::TempFolder folder;
    FakeSleeper sleeper;
    WineServerWait wait;
};

TEST_F(LentLetters, ALetterIsLentAsACdromWithTheDiscsLabelAndGivenBackAsItWas) {
    const std::string cdrom = "[Software\\\\Wine\\\\Drives] 1\n\"d:\"=\"cdrom\"\n\n";
    struct Case {
        const char* name;
        const char* link;    // the user's "d:" before, if any
        const char* device;  // and "d::"
        std::string drives;  // the registry's Drives key before
    } cases[] = {
        {"no letter", nullptr, nullptr, ""},
        {"winecfg's own drive", "/media/cdrom0", "/dev/sr0", cdrom},
        {"a drive of another type", "/mnt/stick", nullptr,
         "[Software\\\\Wine\\\\Drives] 1\n\"c:\"=\"hd\"\n\"D:\"=\"hd\"\n\n"},
    };
    for (const auto& c : cases) {
        fs::remove(Link("d:"));
        fs::remove(Link("d::"));
        if (c.link) fs::create_directory_symlink(c.link, Link("d:"));
        if (c.device) fs::create_symlink(c.device, Link("d::"));
        SetRegistry(c.drives);
        const std::string before = Registry();

        ASSERT_EQ(Lend(), LendOutcome::Lent) << c.name;
        EXPECT_EQ(Target("d:"), View()) << c.name;
        EXPECT_FALSE(Target("d::")) << c.name;  // no other disc's label through a device
        EXPECT_EQ(fs::read_symlink(View() + "/README.TXT"), Disc() + "/README.TXT");
        EXPECT_TRUE(fs::is_directory(View() + "/DATA"));
        EXPECT_EQ(test::ReadFile(View() + "/.windows-label"), "STAR_QUEST");
        EXPECT_EQ(test::ReadFile(View() + "/.windows-serial"), "1234abcd");
        EXPECT_NE(Registry().find("\"d:\"=\"cdrom\""), std::string::npos) << c.name;
        EXPECT_TRUE(RecordExists());

        ASSERT_EQ(ReturnLetter(Prefix(), 'd', wait), ReturnOutcome::Returned) << c.name;
        EXPECT_EQ(Target("d:"), c.link ? std::optional<std::string>(c.link) : std::nullopt);
        EXPECT_EQ(Target("d::"), c.device ? std::optional<std::string>(c.device) : std::nullopt);
        EXPECT_EQ(Registry(), before) << c.name;
        EXPECT_FALSE(fs::exists(View()));
        EXPECT_FALSE(RecordExists()) << c.name;
        EXPECT_EQ(ReturnLetter(Prefix(), 'd', wait), ReturnOutcome::NotLent);
    }
    EXPECT_TRUE(sleeper.TakeSleeps().empty());  // no server ran
}

TEST_F(LentLetters, WhatACrashLeftLentIsGivenBackAtTheNextStartOrPlay) {
    fs::create_directory_symlink("/media/cdrom0", Link("d:"));
    SetRegistry("");
    const std::string before = Registry();
    ASSERT_EQ(Lend(), LendOutcome::Lent);
    // Killed during the play; the next start gives it back.
    EXPECT_EQ(ReturnLentLetters(Prefix(), wait), ReturnOutcome::Returned);
    EXPECT_EQ(Target("d:"), "/media/cdrom0");
    EXPECT_EQ(Registry(), before);

    // Killed again; this time the next play of the letter comes first: the user's link is still
    // what goes back after it, never the launcher's.
    ASSERT_EQ(Lend(), LendOutcome::Lent);
    fs::remove_all(View());  // the image's folder went with its detach
    ASSERT_EQ(Lend(), LendOutcome::Lent);
    ASSERT_EQ(ReturnLetter(Prefix(), 'D', wait), ReturnOutcome::Returned);
    EXPECT_EQ(Target("d:"), "/media/cdrom0");
    EXPECT_EQ(Registry(), before);
    EXPECT_FALSE(RecordExists());
}

TEST_F(LentLetters, ARunningServerOfThePrefixKeepsTheRegistryUntilItEnds) {
    SetRegistry("");
    const std::string before = Registry();
    {
        // Another Windows program of the user's runs: its server would write its own registry
        // back over any change, and its mount manager knows the letters already.
        test::HeldServerLock server(Prefix(), ServerPlace());
        EXPECT_EQ(Lend(), LendOutcome::LentWithoutType);
        EXPECT_EQ(Target("d:"), View());  // the game still finds its files
        EXPECT_EQ(Registry(), before);
        EXPECT_EQ(sleeper.TakeSleeps(), std::vector<int>(3, 100));
        EXPECT_EQ(ReturnLetter(Prefix(), 'd', wait), ReturnOutcome::Returned);
    }
    EXPECT_EQ(Registry(), before);

    // The server starts with the game and outlives it: the type goes back once it has ended.
    ASSERT_EQ(Lend(), LendOutcome::Lent);
    {
        test::HeldServerLock server(Prefix(), ServerPlace());
        EXPECT_EQ(ReturnLetter(Prefix(), 'd', wait), ReturnOutcome::Pending);
        EXPECT_FALSE(Target("d:"));  // the links are back at once
        EXPECT_NE(Registry(), before);
        EXPECT_TRUE(RecordExists());
    }
    EXPECT_EQ(ReturnLentLetters(Prefix(), wait), ReturnOutcome::Returned);
    EXPECT_EQ(Registry(), before);
    EXPECT_FALSE(RecordExists());
}

TEST_F(LentLetters, AServerIsFoundWhereverTheBuildOfWineKeepsIt) {
    EXPECT_FALSE(IsWineServerRunning(Prefix(), wait.serverFolders));
    // Debian's Wine names its folder under the temporary folder in the prefix.
    test::WriteFile(Prefix() + "/wineserver", "wine-Ab12Cd");
    const std::string uid = std::to_string(::getuid());
    for (std::string place :
         {ServerPlace(), folder / ("run/" + uid + "/wine"), folder / "tmp/wine-Ab12Cd"}) {
        {
            test::HeldServerLock server(Prefix(), place);
            EXPECT_TRUE(IsWineServerRunning(Prefix(), wait.serverFolders)) << place;
        }
        // Its folder stays when it has ended; the lock is free.
        EXPECT_FALSE(IsWineServerRunning(Prefix(), wait.serverFolders)) << place;
    }
    // Another prefix's server is not this one's.
    test::MakeDir(folder / "other");
    test::HeldServerLock other(folder / "other", ServerPlace());
    EXPECT_FALSE(IsWineServerRunning(Prefix(), wait.serverFolders));
}

TEST_F(LentLetters, WhatTheUserChangedMeanwhileStays) {
    SetRegistry("");
    ASSERT_EQ(Lend(), LendOutcome::Lent);
    // winecfg during the play: the letter now leads to a folder of the user's, as a hard disk.
    fs::remove(Link("d:"));
    fs::create_directory_symlink("/home/u/games", Link("d:"));
    std::string registry = Registry();
    test::WriteFile(Prefix() + "/system.reg",
                    registry.replace(registry.find("\"d:\"=\"cdrom\""), 12, "\"d:\"=\"hd\""));
    const std::string users = Registry();
    ASSERT_EQ(ReturnLetter(Prefix(), 'd', wait), ReturnOutcome::Returned);
    EXPECT_EQ(Target("d:"), "/home/u/games");
    EXPECT_EQ(Registry(), users);
}

TEST_F(LentLetters, ALetterThatIsNoLinkOrAPrefixThatIsNoneIsLeftAlone) {
    SetRegistry("");
    const std::string before = Registry();
    test::MakeDir(Link("d:"));
    EXPECT_EQ(Lend(), LendOutcome::LetterTaken);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(Link("d:"))));
    EXPECT_EQ(Registry(), before);
    EXPECT_FALSE(RecordExists());
    EXPECT_FALSE(fs::exists(View()));
    EXPECT_EQ(LendLetter({folder / "none", 'E', Disc(), View(), "X", 1}, wait),
              LendOutcome::NoPrefix);
    EXPECT_EQ(Lend('C'), LendOutcome::Failed);
    EXPECT_EQ(Lend('R'), LendOutcome::Failed);
}

TEST_F(LentLetters, TheRecordStaysReadableByEarlierBuildsAndTheDrivesLinksKeepTheirWay) {
    SetRegistry("");
    // An earlier build's record: the letters it linked to drives' discs.
    test::WriteFile(Prefix() + "/tovi-disc-links", "e\n");
    fs::create_directory_symlink("/media/u/OLD", Link("e:"));
    ASSERT_EQ(Lend(), LendOutcome::Lent);
    std::string record = test::ReadFile(Prefix() + "/tovi-disc-links");
    EXPECT_EQ(record.substr(0, 7), "e\nLENT ");
    // An earlier build takes every lower-case letter of the file for a link of its own.
    for (char c : record.substr(2)) EXPECT_FALSE(c >= 'a' && c <= 'z') << record;

    EXPECT_EQ(LinkDiscDrive(Prefix(), 'E', "/media/u/NEW", "/dev/sr1"), DiscLink::Linked);
    EXPECT_EQ(Target("e:"), "/media/u/NEW");
    EXPECT_EQ(LinkDiscDrive(Prefix(), 'D', "/media/u/NEW", "/dev/sr0"), DiscLink::UsersOwn);
    EXPECT_EQ(Target("d:"), View());
    ASSERT_EQ(ReturnLetter(Prefix(), 'd', wait), ReturnOutcome::Returned);
    EXPECT_EQ(test::ReadFile(Prefix() + "/tovi-disc-links"), "e\n");
}

}  // namespace
}  // namespace tovi::platform
