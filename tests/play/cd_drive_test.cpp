#include "launcher/play/cd_drive.h"

#include <gtest/gtest.h>

#include "fake_cd_prompt.h"
#include "launcher/play/cd_prompt_sequence.h"
#include "platform/fake/fake_cd_commands.h"
#include "platform/fake/fake_prompter.h"
#include "platform/fake/fake_sleeper.h"

namespace tovi {
namespace {
using Result = platform::FakeCdCommands::Result;
using Texts = std::vector<std::string>;

constexpr const char* kOpenLower = "open E:\\ type cdaudio alias Drive";
constexpr const char* kOpenMixed = "open E:\\ type CDAudio alias Drive";
constexpr const char* kDoorOpen = "set Drive door open";
constexpr const char* kDoorClosed = "set Drive door closed wait";
constexpr const char* kMedia = "status Drive media present wait";
constexpr const char* kReady = "status Drive ready wait";
constexpr const char* kClose = "close Drive";
constexpr const char* kNoDisc = "メディアが入っていない可能性があります。続けますか？";

class CdDriveTest : public testing::Test {
protected:
    std::vector<std::string> Repeat(const char* command, int n) {
        return std::vector<std::string>(static_cast<std::size_t>(n), command);
    }
    static Texts Concat(std::initializer_list<Texts> parts) {
        Texts all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    platform::FakeCdCommands commands;
    platform::FakePrompter prompter;
    platform::FakeSleeper sleeper;
    CdDrive drive{commands, prompter, sleeper};
};

TEST_F(CdDriveTest, OpenTrayOpensTheDoorWaitsForItAndCloses) {
    EXPECT_EQ(drive.OpenTray('E'), 1);
    EXPECT_EQ(commands.sent, (Texts{kOpenLower, kDoorOpen, kClose}));
    EXPECT_EQ(sleeper.sleeps, (std::vector<int>{1500}));
    EXPECT_EQ(commands.withReply, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(CdDriveTest, OpenTrayFailuresShowTheirErrorText) {
    commands.Script(kOpenLower, {{263, ""}});
    EXPECT_EQ(drive.OpenTray('E'), 0);
    EXPECT_EQ(commands.sent, (Texts{kOpenLower}));  // not open, so nothing is closed
    EXPECT_TRUE(sleeper.sleeps.empty());

    commands.Script(kDoorOpen, {{5, ""}});
    EXPECT_EQ(drive.OpenTray('E'), 0);
    EXPECT_EQ(commands.sent, (Texts{kOpenLower, kOpenLower, kDoorOpen, kClose}));
    EXPECT_EQ(sleeper.sleeps, (std::vector<int>{1500}));  // the tray gets its time all the same

    commands.Script(kClose, {{7, ""}});
    EXPECT_EQ(drive.OpenTray('E'), 0);
    EXPECT_EQ(prompter.texts, (Texts{"error 263", "error 5", "error 7"}));
}

TEST_F(CdDriveTest, CloseTrayClosesTheDoorAndTheDeviceEvenAfterAFailure) {
    EXPECT_EQ(drive.CloseTray('E'), 1);
    commands.Script(kDoorClosed, {{9, ""}});
    EXPECT_EQ(drive.CloseTray('E'), 0);
    EXPECT_EQ(commands.sent,
              (Texts{kOpenMixed, kDoorClosed, kClose, kOpenMixed, kDoorClosed, kClose}));
    EXPECT_EQ(prompter.texts, (Texts{"error 9"}));
    EXPECT_TRUE(sleeper.sleeps.empty());
}

TEST_F(CdDriveTest, ADiscAlreadyInGoesOnAfterOnePairOfStatusCommandsWithoutSleeping) {
    EXPECT_EQ(drive.CheckMedia('E'), 1);
    EXPECT_EQ(commands.sent, (Texts{kOpenMixed, kMedia, kReady, kClose}));
    EXPECT_EQ(commands.withReply, (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(sleeper.sleeps.empty());
    EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(CdDriveTest, NoDiscAsksAfterTenTriesNoStopsYesGoesOnEvenIfNeverReady) {
    for (bool yes : {false, true}) {
        commands.sent.clear();
        sleeper.sleeps.clear();
        prompter.texts.clear();
        commands.Script(kMedia, std::vector<Result>(10, {0, "false"}));
        commands.Script(kReady, std::vector<Result>(10, {0, "false"}));
        prompter.Answer({yes});
        EXPECT_EQ(drive.CheckMedia('E'), yes ? 1 : 0);
        Texts want = Concat({{kOpenMixed}, Repeat(kMedia, 10)});
        if (yes) want = Concat({want, Repeat(kReady, 10)});
        want.push_back(kClose);
        EXPECT_EQ(commands.sent, want);
        EXPECT_EQ(sleeper.sleeps, std::vector<int>(yes ? 20 : 10, 1000));
        EXPECT_EQ(prompter.texts, (Texts{kNoDisc}));  // the ready loop asks nothing
    }
}

TEST_F(CdDriveTest, OnlyTheExactReplyTrueCounts) {
    commands.Script(kMedia, {{0, "TRUE"}, {0, "true "}, {0, "True"}, {0, "true"}});
    EXPECT_EQ(drive.CheckMedia('E'), 1);
    EXPECT_EQ(sleeper.sleeps, (std::vector<int>{1000, 1000, 1000}));
    EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(CdDriveTest, AFailingStatusCommandIsShownAndTheDeviceClosed) {
    for (const char* failing : {kMedia, kReady}) {
        commands.sent.clear();
        commands.Script(failing, {{11, ""}});
        EXPECT_EQ(drive.CheckMedia('E'), 0);
        EXPECT_EQ(commands.sent.back(), kClose);
        EXPECT_EQ(prompter.texts.back(), "error 11");
    }
    commands.Script(kOpenMixed, {{12, ""}});
    EXPECT_EQ(drive.CheckMedia('E'), 0);
    EXPECT_EQ(prompter.texts.back(), "error 12");
}

TEST_F(CdDriveTest, InsertPromptClosedWithoutOkStopsWithTheTrayOpen) {
    test::FakeCdPrompt prompt;
    prompt.answers = {false};
    EXPECT_FALSE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(commands.sent, (Texts{kOpenLower, kDoorOpen, kClose}));
    EXPECT_EQ(prompt.shown, 1);
}

TEST_F(CdDriveTest, InsertPromptWithOkClosesTheTrayAndChecksTheDiscWhateverTheTrayDid) {
    test::FakeCdPrompt prompt;
    commands.Script(kDoorOpen, {{5, ""}});  // a tray that does not move still gets the prompt
    EXPECT_TRUE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(commands.sent, (Texts{kOpenLower, kDoorOpen, kClose, kOpenMixed, kDoorClosed, kClose,
                                    kOpenMixed, kMedia, kReady, kClose}));
    EXPECT_EQ(prompt.shown, 1);

    commands.sent.clear();
    commands.Script(kMedia, std::vector<Result>(10, {0, "false"}));
    prompter.Answer({false});
    EXPECT_FALSE(RunInsertPrompt(drive, prompt, 'E'));
}

TEST_F(CdDriveTest, EjectPromptOpensAsksAndClosesWhateverTheAnswer) {
    test::FakeCdPrompt prompt;
    prompt.answers = {false};
    RunEjectPrompt(drive, prompt, 'E');
    EXPECT_EQ(commands.sent,
              (Texts{kOpenLower, kDoorOpen, kClose, kOpenMixed, kDoorClosed, kClose}));
    EXPECT_EQ(prompt.shown, 1);
}

}  // namespace
}  // namespace tovi
