#include <gtest/gtest.h>

#include <set>

#include "platform/cd_commands.h"
#include "platform/cp932.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
using C = LinuxCdCommands;

// A device folder where "sr0" is an ordinary file: opened, but no CD-ROM drive.
class LinuxCdCommandsTest : public testing::Test {
protected:
    LinuxCdCommandsTest() { test::WriteFile(dev / "sr0", ""); }
    test::TempFolder dev;
    LinuxCdCommands cd{{.deviceFolder = dev.Path(), .mountTable = dev / "mountinfo"}};
};

TEST_F(LinuxCdCommandsTest, LettersThatNameNoOpticalDriveAreNotACdRom) {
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
    EXPECT_EQ(cd.Send("play Drive", nullptr), C::kUnknownCommand);
    EXPECT_EQ(cd.Send("", nullptr), C::kUnknownCommand);
    EXPECT_EQ(cd.Send("open D:\\ type cdaudio", nullptr), C::kBadParameter);
    EXPECT_EQ(cd.Send("open D:\\ type cdaudio alias Drive shareable", nullptr), C::kBadParameter);
}

TEST_F(LinuxCdCommandsTest, EveryCodeHasItsOwnTextAndADeviceErrorGivesTheSystemsReason) {
    std::set<std::string> texts;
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

}  // namespace
}  // namespace tovi::platform
