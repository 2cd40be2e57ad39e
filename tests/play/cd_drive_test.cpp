#include "launcher/play/cd_drive.h"

#include <gtest/gtest.h>

#include "launcher/play/cd_prompt_sequence.h"
#include "platform/fake/fake_busy_sign.h"
#include "platform/fake/fake_cd_commands.h"
#include "platform/fake/fake_prompter.h"
#include "platform/fake/fake_sleeper.h"
#include "tests/support/fake_cd_prompt.h"
#include "tests/support/temp_folder.h"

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

Texts Repeat(const char* command, int n) { return Texts(static_cast<std::size_t>(n), command); }

Texts Concat(std::initializer_list<Texts> parts) {
    Texts all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A case's name in the test's name.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& c) {
    return c.param.name;
}

class CdDriveTest : public testing::Test {
protected:
    ~CdDriveTest() override { test::ExpectNoUnexpectedPrompts(prompter); }

    platform::FakeCdCommands commands;
    platform::FakePrompter prompter;
    platform::FakeSleeper sleeper;
    platform::FakeBusySign busy;
    CdDrive drive{commands, prompter, sleeper, busy};
};

TEST_F(CdDriveTest, OpenTrayOpensTheDoorWaitsForItAndCloses) {
    EXPECT_TRUE(drive.OpenTray('E'));
    EXPECT_EQ(commands.WithReply(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(commands.TakeSent(), (Texts{kOpenLower, kDoorOpen, kClose}));
    EXPECT_EQ(sleeper.TakeSleeps(), (std::vector<int>{1500}));
}

TEST_F(CdDriveTest, OpenTrayFailuresShowTheirErrorText) {
    commands.Script(kOpenLower, {{263, ""}});
    EXPECT_FALSE(drive.OpenTray('E'));
    EXPECT_EQ(commands.TakeSent(), (Texts{kOpenLower}));  // not open, so nothing is closed
    EXPECT_TRUE(sleeper.TakeSleeps().empty());

    commands.Script(kDoorOpen, {{5, ""}});
    EXPECT_FALSE(drive.OpenTray('E'));
    EXPECT_EQ(commands.TakeSent(), (Texts{kOpenLower, kDoorOpen, kClose}));
    // The tray gets its time all the same.
    EXPECT_EQ(sleeper.TakeSleeps(), (std::vector<int>{1500}));

    commands.Script(kClose, {{7, ""}});
    EXPECT_FALSE(drive.OpenTray('E'));
    sleeper.TakeSleeps();
    EXPECT_EQ(prompter.Take(), (Texts{"error 263", "error 5", "error 7"}));
}

TEST_F(CdDriveTest, CloseTrayClosesTheDoorAndTheDeviceEvenAfterAFailure) {
    EXPECT_TRUE(drive.CloseTray('E'));
    commands.Script(kDoorClosed, {{9, ""}});
    EXPECT_FALSE(drive.CloseTray('E'));
    EXPECT_EQ(commands.TakeSent(),
              (Texts{kOpenMixed, kDoorClosed, kClose, kOpenMixed, kDoorClosed, kClose}));
    EXPECT_EQ(prompter.Take(), (Texts{"error 9"}));
    EXPECT_TRUE(sleeper.TakeSleeps().empty());
}

TEST_F(CdDriveTest, ADiscAlreadyInGoesOnAfterOnePairOfStatusCommandsWithoutSleeping) {
    EXPECT_TRUE(drive.CheckMedia('E'));
    EXPECT_EQ(commands.WithReply(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(commands.TakeSent(), (Texts{kOpenMixed, kMedia, kReady, kClose}));
    EXPECT_TRUE(sleeper.TakeSleeps().empty());
}

// With no disc the question comes after the tenth try; the ready loop asks nothing.
struct NoDiscCase {
    const char* name;
    bool answer;
    Texts sent;
    int pauses;
};

class NoDisc : public CdDriveTest, public testing::WithParamInterface<NoDiscCase> {};

TEST_P(NoDisc, AsksAfterTenTriesNoStopsYesGoesOnEvenIfNeverReady) {
    commands.Script(kMedia, std::vector<Result>(10, {0, "false"}));
    commands.Script(kReady, std::vector<Result>(10, {0, "false"}));
    prompter.Answer({GetParam().answer});
    EXPECT_EQ(drive.CheckMedia('E'), GetParam().answer);
    EXPECT_EQ(commands.TakeSent(), GetParam().sent);
    EXPECT_EQ(sleeper.TakeSleeps(), std::vector<int>(GetParam().pauses, 1000));
    EXPECT_EQ(prompter.Take(), (Texts{kNoDisc}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NoDisc,
    testing::Values(
        NoDiscCase{"NoStops", false, Concat({{kOpenMixed}, Repeat(kMedia, 10), {kClose}}), 10},
        NoDiscCase{"YesGoesOn", true,
                   Concat({{kOpenMixed}, Repeat(kMedia, 10), Repeat(kReady, 10), {kClose}}), 20}),
    CaseName<NoDiscCase>);

TEST_F(CdDriveTest, OnlyTheExactReplyTrueCounts) {
    commands.Script(kMedia, {{0, "TRUE"}, {0, "true "}, {0, "True"}, {0, "true"}});
    EXPECT_TRUE(drive.CheckMedia('E'));
    EXPECT_EQ(sleeper.TakeSleeps(), (std::vector<int>{1000, 1000, 1000}));
}

// A status command that fails is shown and the device closed; so is a failed open.
struct FailingCase {
    const char* name;
    const char* failing;
    const char* lastSent;
};

class FailingCommand : public CdDriveTest, public testing::WithParamInterface<FailingCase> {};

TEST_P(FailingCommand, IsShownAndTheDeviceClosed) {
    commands.Script(GetParam().failing, {{11, ""}});
    EXPECT_FALSE(drive.CheckMedia('E'));
    EXPECT_EQ(commands.TakeSent().back(), GetParam().lastSent);
    EXPECT_EQ(prompter.Take(), (Texts{"error 11"}));
}

INSTANTIATE_TEST_SUITE_P(CheckMedia, FailingCommand,
                         testing::Values(FailingCase{"MediaPresent", kMedia, kClose},
                                         FailingCase{"Ready", kReady, kClose},
                                         FailingCase{"Open", kOpenMixed, kOpenMixed}),
                         CaseName<FailingCase>);

TEST_F(CdDriveTest, InsertPromptClosedWithoutOkStopsWithTheTrayOpen) {
    test::FakeCdPrompt prompt;
    prompt.Answer({false});
    EXPECT_FALSE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(commands.TakeSent(), (Texts{kOpenLower, kDoorOpen, kClose}));
    EXPECT_EQ(prompt.Shown(), 1);
}

TEST_F(CdDriveTest, InsertPromptWithOkClosesTheTrayAndChecksTheDiscWhateverTheTrayDid) {
    test::FakeCdPrompt prompt;
    commands.Script(kDoorOpen, {{5, ""}});  // a tray that does not move still gets the prompt
    EXPECT_TRUE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(commands.TakeSent(), (Texts{kOpenLower, kDoorOpen, kClose, kOpenMixed, kDoorClosed,
                                          kClose, kOpenMixed, kMedia, kReady, kClose}));
    EXPECT_EQ(prompt.Shown(), 1);
    EXPECT_EQ(prompter.Take(), (Texts{"error 5"}));

    commands.Script(kMedia, std::vector<Result>(10, {0, "false"}));
    prompter.Answer({false});
    EXPECT_FALSE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(prompter.Take(), (Texts{kNoDisc}));
}

TEST_F(CdDriveTest, EjectPromptOpensAsksAndClosesWhateverTheAnswer) {
    test::FakeCdPrompt prompt;
    prompt.Answer({false});
    RunEjectPrompt(drive, prompt, 'E');
    EXPECT_EQ(commands.TakeSent(),
              (Texts{kOpenLower, kDoorOpen, kClose, kOpenMixed, kDoorClosed, kClose}));
    EXPECT_EQ(prompt.Shown(), 1);
}

// The services of a drive as seen from the user's chair: every command and pause of an operation
// happens under the busy sign, every message and question without it. What happened in the
// wrong state is noted in `wrong`.
class SignWatch final : public platform::CdCommands,
                        public platform::Prompter,
                        public platform::Sleeper {
public:
    SignWatch(platform::CdCommands& commands, platform::Prompter& prompter,
              const platform::FakeBusySign& sign)
        : commands_(commands), prompter_(prompter), sign_(sign) {}

    int Send(const std::string& command, std::string* reply) override {
        if (!sign_.IsShown()) wrong.push_back("sent without the sign: " + command);
        return commands_.Send(command, reply);
    }
    std::string ErrorText(int code) override { return commands_.ErrorText(code); }
    void Show(const std::string& text) override {
        if (sign_.IsShown()) wrong.push_back("shown under the sign: " + text);
        prompter_.Show(text);
    }
    bool Ask(const std::string& text) override {
        if (sign_.IsShown()) wrong.push_back("asked under the sign: " + text);
        return prompter_.Ask(text);
    }
    void Sleep(int) override {
        if (!sign_.IsShown()) wrong.push_back("paused without the sign");
    }

    Texts wrong;

private:
    platform::CdCommands& commands_;
    platform::Prompter& prompter_;
    const platform::FakeBusySign& sign_;
};

struct BusyCase {
    const char* name;
    bool (CdDrive::*operation)(char);
    std::vector<std::pair<const char*, std::vector<Result>>> script;
    std::vector<bool> answers;
    Texts shown;
    friend void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }
};

class BusySign : public CdDriveTest, public testing::WithParamInterface<BusyCase> {};

TEST_P(BusySign, CoversTheOperationIsLiftedForItsMessagesAndGoneAfterIt) {
    for (const auto& [command, results] : GetParam().script) commands.Script(command, results);
    for (bool answer : GetParam().answers) prompter.Answer({answer});
    SignWatch watch(commands, prompter, busy);
    CdDrive watched(watch, watch, watch, busy);
    (watched.*GetParam().operation)('E');
    EXPECT_EQ(watch.wrong, Texts{});
    EXPECT_FALSE(busy.IsShown());
    EXPECT_FALSE(busy.HadUnmatchedHide());
    EXPECT_GE(busy.Shows(), 1);
    EXPECT_EQ(prompter.Take(), GetParam().shown);
}

const std::vector<Result> kNoDiscTries(10, {0, "false"});

INSTANTIATE_TEST_SUITE_P(
    Operations, BusySign,
    testing::Values(
        BusyCase{"OpenTray", &CdDrive::OpenTray, {}, {}, {}},
        BusyCase{"OpenTrayNotACdDrive",
                 &CdDrive::OpenTray,
                 {{kOpenLower, {{263, ""}}}},
                 {},
                 {"error 263"}},
        BusyCase{
            "OpenTrayDoorStuck", &CdDrive::OpenTray, {{kDoorOpen, {{5, ""}}}}, {}, {"error 5"}},
        BusyCase{"CloseTray", &CdDrive::CloseTray, {}, {}, {}},
        BusyCase{
            "CloseTrayDoorStuck", &CdDrive::CloseTray, {{kDoorClosed, {{9, ""}}}}, {}, {"error 9"}},
        BusyCase{"CheckMediaDiscIn", &CdDrive::CheckMedia, {}, {}, {}},
        BusyCase{"CheckMediaNoDiscStop",
                 &CdDrive::CheckMedia,
                 {{kMedia, kNoDiscTries}},
                 {false},
                 {kNoDisc}},
        BusyCase{"CheckMediaNoDiscGoOn",
                 &CdDrive::CheckMedia,
                 {{kMedia, kNoDiscTries}, {kReady, kNoDiscTries}},
                 {true},
                 {kNoDisc}},
        BusyCase{"CheckMediaStatusFails",
                 &CdDrive::CheckMedia,
                 {{kReady, {{11, ""}}}},
                 {},
                 {"error 11"}},
        BusyCase{
            "CheckMediaCloseFails", &CdDrive::CheckMedia, {{kClose, {{7, ""}}}}, {}, {"error 7"}}),
    CaseName<BusyCase>);

}  // namespace
}  // namespace tovi
