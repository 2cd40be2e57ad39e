/*
 * Sends command strings such as `set Drive door open` and checks the codes, replies and error
 * texts that come back. The first fixture offers an ordinary file as sr0, so no open can succeed.
 * The second answers the device requests itself and can show a disc as mounted, which lets a test
 * follow open, door command and close while the requests and the udisksctl calls are recorded.
 */
#include <climits>  // <linux/cdrom.h> uses INT_MAX without including it
// clang-format off
#include <linux/cdrom.h>
// clang-format on
#include <errno.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/core/cp932.h"
#include "platform/drives/cd_commands.h"
#include "tests/support/drive_folders.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
using C = LinuxCdCommands;

// A device folder where "sr0" is an ordinary file: opened, but no CD-ROM drive.
class LinuxCdCommandsTest : public testing::Test {
protected:
    LinuxCdCommandsTest() { test::WriteFile(dev / "sr0", ""); }
    test::TempFolder dev;
    // Has to stay below `dev`, whose path it takes: members are built in the order they are
    // declared.
    LinuxCdCommands cd{{.deviceFolder = dev.Path(), .mountTable = dev / "mountinfo"}};
};

TEST_F(LinuxCdCommandsTest, LettersThatNameNoOpticalDriveAreNotACdRom) {
    // The letter picks the device, D for sr0 and E for sr1. A plain file, a missing device, a
    // letter out of range and a type other than cdaudio all end in the same code.
    for (const char* command : {"open D:\\ type cdaudio alias Drive",  // sr0 is no drive
                                "open E:\\ type CDAudio alias Drive",  // there is no sr1
                                "open C:\\ type cdaudio alias Drive",  // before the first letter
                                "open R:\\ type cdaudio alias Drive",  // past the last one
                                "open D:\\ type waveaudio alias Drive"})
        EXPECT_EQ(cd.Send(command, nullptr), C::kNotCdDrive) << command;
}

TEST_F(LinuxCdCommandsTest, CommandsOnNoOpenDeviceOrUnknownOnesFailWithTheirOwnCodes) {
    std::string reply = "untouched";
    EXPECT_EQ(cd.Send("set Drive door open", nullptr), C::kNotOpen);
    EXPECT_EQ(cd.Send("status Drive media present wait", &reply), C::kNotOpen);
    EXPECT_EQ(cd.Send("close Drive", nullptr), C::kNotOpen);
    EXPECT_EQ(reply, "untouched");
    // An unknown command is told as such even though nothing is open, so the word is judged before
    // the state of the device.
    EXPECT_EQ(cd.Send("play Drive", nullptr), C::kUnknownCommand);
    EXPECT_EQ(cd.Send("", nullptr), C::kUnknownCommand);
    // A missing alias and a word too many are found before the drive is tried; D: would otherwise
    // give kNotCdDrive here.
    EXPECT_EQ(cd.Send("open D:\\ type cdaudio", nullptr), C::kBadParameter);
    EXPECT_EQ(cd.Send("open D:\\ type cdaudio alias Drive shareable", nullptr), C::kBadParameter);
}

TEST_F(LinuxCdCommandsTest, EveryCodeHasItsOwnTextAndADeviceErrorGivesTheSystemsReason) {
    std::set<std::string> texts;
    // A device error carries the system's error number on top of kDeviceError, so + 5 is EIO. The
    // set drops equal texts, so seven codes must leave seven entries.
    for (int code : {1, 2, 3, 4, 5, C::kDeviceError + 5, 77}) {
        auto utf8 = Cp932ToUtf8(cd.ErrorText(code));
        ASSERT_TRUE(utf8) << code;
        EXPECT_FALSE(utf8->empty());
        texts.insert(*utf8);
    }
    EXPECT_EQ(texts.size(), 7u);
    EXPECT_NE(Cp932ToUtf8(cd.ErrorText(C::kDeviceError + 5))->find("Input/output error"),
              std::string::npos);
}

// A drive that opens and answers, whose tray the kernel keeps shut while its disc is mounted.
class TrayTest : public testing::Test {
protected:
    TrayTest() {
        // The mount table is read again at each request, so an eject succeeds as soon as the
        // unmount has changed it. The blank after the path keeps a longer path with the same
        // beginning from matching.
        f.control.answer = [this](unsigned long request) {
            bool mounted = test::ReadFile(f.table).find(disc + " ") != std::string::npos;
            return request == CDROMEJECT && mounted ? -EBUSY : 0;
        };
    }
    // Declared first, since `cd` and `disc` are both built from it.
    test::DriveFolders f;
    LinuxCdCommands cd{f.Setup()};
    std::string disc = f.media / "disc";
};

TEST_F(TrayTest, OpeningTheTrayUnmountsAMountedDiscFirstAndOnlyARefusedEjectIsAnError) {
    std::string busy = "echo 'Error unmounting: target is busy' >&2; exit 1";
    struct Case {
        const char* name;
        const char* command;
        bool mounted;
        std::optional<std::string> standIn;  // none: no udisksctl on PATH
        int code;
        std::vector<std::string> calls;
    } cases[] = {
        {"not mounted", "set Drive door open", false, "exit 1", 0, {}},
        {"unmounted by udisks",
         "set Drive door open",
         true,
         f.UnmountAllLines(),
         0,
         {"unmount -b " + f.dev / "sr0"}},
        {"udisks refuses",
         "set Drive door open",
         true,
         busy,
         C::kDeviceError + EBUSY,
         {"unmount -b " + f.dev / "sr0"}},
        {"no udisks", "set Drive door open", true, std::nullopt, C::kDeviceError + EBUSY, {}},
        {"closing leaves the disc", "set Drive door closed wait", true, f.UnmountAllLines(), 0, {}},
    };
    for (const auto& c : cases) {
        f.Reset();
        if (c.mounted) f.Mount("cdrom", disc);
        if (c.standIn) f.StandInUdisks(*c.standIn);
        f.control.requests.clear();
        ASSERT_EQ(cd.Send("open D:\\ type cdaudio alias Drive", nullptr), 0) << c.name;
        EXPECT_EQ(cd.Send(c.command, nullptr), c.code) << c.name;
        EXPECT_EQ(cd.Send("close Drive", nullptr), 0) << c.name;
        EXPECT_EQ(f.UdisksCalls(), c.calls) << c.name;
        unsigned long tray =
            std::string(c.command).find("open") != std::string::npos ? CDROMEJECT : CDROMCLOSETRAY;
        // Two requests for the whole run from open to close: a refused eject is not tried again,
        // and closing the device sends none.
        EXPECT_EQ(f.control.requests, (std::vector<unsigned long>{CDROM_GET_CAPABILITY, tray}))
            << c.name;
    }
    EXPECT_NE(Cp932ToUtf8(cd.ErrorText(C::kDeviceError + EBUSY))->find("busy"), std::string::npos);
}

}  // namespace
}  // namespace tovi::platform
