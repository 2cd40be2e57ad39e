/*
 * Checks the tray and disc operations of CdDrive, and the insert and eject prompts built on them,
 * against fakes for the drive, the messages, the pauses and the busy sign. A test scripts the
 * fakes, runs an operation on drive E and then takes what they noted; taking empties the record,
 * so a later step in the same test sees only its own entries. The last part puts a watcher between
 * CdDrive and the fakes to check that the sign is up during work and down during messages.
 */
#include "launcher/play/cd_drive.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <cstring>

#include "drive_watch.h"
#include "launcher/play/cd_prompt_sequence.h"
#include "platform/fake/fake_busy_sign.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/fake/fake_prompter.h"
#include "platform/fake/fake_sleeper.h"
#include "tests/support/fake_cd_prompt.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using Texts = std::vector<std::string>;
using Step = platform::FakeOpticalDrives::Step;
using Cause = platform::DriveFailure::Cause;

// How the fake drive notes its calls. Opening the drive leaves no entry here, so an operation that
// fails at that step has an empty list.
constexpr const char* kOpenTray = "open tray E";
constexpr const char* kCloseTray = "close tray E";
constexpr const char* kCheck = "check disc E";
// A question, whether to go on although there may be no disc; it needs an answer from the
// prompter, unlike the plain message below.
constexpr const char* kNoDisc = "メディアが入っていない可能性があります。続けますか？";
constexpr const char* kNotCdDrive = "指定されたドライブは CD-ROM ドライブではありません．";

// No system error belongs to this cause, and its message gives no reason; a System failure carries
// an errno value that ends up in the text.
const platform::DriveFailure kNoDrive{Cause::NoDrive, 0};
platform::DriveFailure SystemFailure(int error) { return {Cause::System, error}; }

// What the user reads when the system refuses the drive: the launcher's line, then the
// system's reason.
std::string Refused(int error) {
    // The reason comes from strerror rather than a fixed text, so the expectation follows the
    // wording of the system the test runs on.
    return std::string("ドライブを操作できませんでした．\n") + std::strerror(error);
}

Texts Repeat(const char* call, int n) { return Texts(static_cast<std::size_t>(n), call); }

// A case's name in the test's name.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& c) {
    // GoogleTest accepts only letters, digits and underscores here and wants each name once per
    // suite, so the `name` fields must keep to that.
    return c.param.name;
}

class CdDriveTest : public testing::Test {
protected:
    // E is the one drive there is; a test that needs a letter without a drive uses F.
    CdDriveTest() { drives.AddDrives("E"); }
    // Runs after every test of this fixture and of those derived from it, while the prompter still
    // exists, as members are destroyed after this body.
    ~CdDriveTest() override { test::ExpectNoUnexpectedPrompts(prompter); }

    platform::FakeOpticalDrives drives;
    platform::FakePrompter prompter;
    platform::FakeSleeper sleeper;
    platform::FakeBusySign busy;
    // Takes the four fakes above and so must stay declared after them.
    CdDrive drive{drives, prompter, sleeper, busy};
};

TEST_F(CdDriveTest, OpenTrayOpensTheTrayAndGivesItTimeToComeOut) {
    EXPECT_TRUE(drive.OpenTray('E'));
    EXPECT_EQ(drives.TakeCalls(), (Texts{kOpenTray}));
    // The single pause comes with opening; closing the tray has none.
    EXPECT_EQ(sleeper.TakeSleeps(), (std::vector<int>{1500}));
}

TEST_F(CdDriveTest, CloseTrayClosesTheTray) {
    EXPECT_TRUE(drive.CloseTray('E'));
    EXPECT_EQ(drives.TakeCalls(), (Texts{kCloseTray}));
    EXPECT_TRUE(sleeper.TakeSleeps().empty());
}

// Each failure the user can meet, in each operation, and what the user reads. A drive that
// cannot be opened is told before anything moves; the tray gets its time even when it refused.
struct FailureCase {
    const char* name;
    // A pointer to the member function lets one test body run all three operations.
    bool (CdDrive::*operation)(char);
    Step step;
    platform::DriveFailure failure;
    std::string said;
    Texts calls;
    std::vector<int> sleeps;
    // Without this GoogleTest would print a failing case as raw bytes.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

// Shares its name with platform::DriveFailure, so that type has to be written with its namespace
// in this file.
class DriveFailure : public CdDriveTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(DriveFailure, IsToldInTodaysWordsAndTheOperationStops) {
    const FailureCase& c = GetParam();
    drives.Fail(c.step, {c.failure});
    EXPECT_FALSE((drive.*c.operation)('E'));
    EXPECT_EQ(prompter.Take(), Texts{c.said});
    EXPECT_EQ(drives.TakeCalls(), c.calls);
    EXPECT_EQ(sleeper.TakeSleeps(), c.sleeps);
}

// The rows differ in how far an operation gets. A failed open leaves no call and no pause. A
// refused OpenTray leaves its call and still the pause of 1500, while a refused CloseTray leaves
// only its call.
INSTANTIATE_TEST_SUITE_P(
    Operations, DriveFailure,
    testing::Values(
        FailureCase{
            "OpenTrayNoDrive", &CdDrive::OpenTray, Step::Open, kNoDrive, kNotCdDrive, {}, {}},
        FailureCase{"OpenTrayNoPermission",
                    &CdDrive::OpenTray,
                    Step::Open,
                    SystemFailure(EACCES),
                    Refused(EACCES),
                    {},
                    {}},
        FailureCase{"OpenTrayRefused",
                    &CdDrive::OpenTray,
                    Step::OpenTray,
                    SystemFailure(EBUSY),
                    Refused(EBUSY),
                    {kOpenTray},
                    {1500}},
        FailureCase{
            "CloseTrayNoDrive", &CdDrive::CloseTray, Step::Open, kNoDrive, kNotCdDrive, {}, {}},
        FailureCase{"CloseTrayRefused",
                    &CdDrive::CloseTray,
                    Step::CloseTray,
                    SystemFailure(EIO),
                    Refused(EIO),
                    {kCloseTray},
                    {}},
        FailureCase{
            "CheckMediaNoDrive", &CdDrive::CheckMedia, Step::Open, kNoDrive, kNotCdDrive, {}, {}},
        FailureCase{"CheckMediaNoPermission",
                    &CdDrive::CheckMedia,
                    Step::Open,
                    SystemFailure(EACCES),
                    Refused(EACCES),
                    {},
                    {}}),
    CaseName<FailureCase>);

// A check that fails, before the question or after the user's yes, is told and stops.
TEST_F(CdDriveTest, AFailedDiscCheckIsToldAndStops) {
    drives.AnswerDiscChecks({{SystemFailure(EIO)}});
    EXPECT_FALSE(drive.CheckMedia('E'));
    EXPECT_EQ(prompter.Take(), Texts{Refused(EIO)});
    EXPECT_EQ(drives.TakeCalls(), Texts{kCheck});

    // The scripted answers queue up: ten times no disc, then a failure. Ten checks with a pause of
    // 1000 after each lead to the question, and after the yes the eleventh check fails, which
    // makes 11 calls but 10 pauses.
    drives.AnswerDiscChecks(false, 10);
    drives.AnswerDiscChecks({{SystemFailure(ENOMEDIUM)}});
    prompter.Answer({true});
    EXPECT_FALSE(drive.CheckMedia('E'));
    EXPECT_EQ(prompter.Take(), (Texts{kNoDisc, Refused(ENOMEDIUM)}));
    EXPECT_EQ(drives.TakeCalls(), Repeat(kCheck, 11));
    EXPECT_EQ(sleeper.TakeSleeps(), std::vector<int>(10, 1000));
}

TEST_F(CdDriveTest, ALetterThatIsNoDriveIsNotACdRom) {
    EXPECT_FALSE(drive.OpenTray('F'));
    EXPECT_EQ(prompter.Take(), Texts{kNotCdDrive});
    EXPECT_TRUE(drives.TakeCalls().empty());
}

TEST_F(CdDriveTest, ADiscAlreadyInGoesOnAfterTwoChecksWithoutSleeping) {
    // With nothing scripted the fake has a disc in. The tries before the question and the wait
    // after it each look once, hence two checks.
    EXPECT_TRUE(drive.CheckMedia('E'));
    EXPECT_EQ(drives.TakeCalls(), (Texts{kCheck, kCheck}));
    EXPECT_TRUE(sleeper.TakeSleeps().empty());
}

// With no disc the question comes after the tenth check; the wait after it asks nothing.
struct NoDiscCase {
    const char* name;
    bool answer;
    Texts calls;
    int pauses;
};

class NoDisc : public CdDriveTest, public testing::WithParamInterface<NoDiscCase> {};

TEST_P(NoDisc, AsksAfterTenTriesNoStopsYesGoesOnEvenIfNeverReady) {
    // Enough for both rounds of ten. After a no the second ten are left over; after a yes they are
    // used up, and CheckMedia still returns true.
    drives.AnswerDiscChecks(false, 20);
    prompter.Answer({GetParam().answer});
    EXPECT_EQ(drive.CheckMedia('E'), GetParam().answer);
    EXPECT_EQ(drives.TakeCalls(), GetParam().calls);
    EXPECT_EQ(sleeper.TakeSleeps(), std::vector<int>(GetParam().pauses, 1000));
    EXPECT_EQ(prompter.Take(), (Texts{kNoDisc}));
}

INSTANTIATE_TEST_SUITE_P(Answers, NoDisc,
                         testing::Values(NoDiscCase{"NoStops", false, Repeat(kCheck, 10), 10},
                                         NoDiscCase{"YesGoesOn", true, Repeat(kCheck, 20), 20}),
                         CaseName<NoDiscCase>);

TEST_F(CdDriveTest, ADiscThatTurnsUpInTimeEndsTheWait) {
    // Checks one to three find nothing and are each followed by a pause, the fourth finds the
    // disc, and the second round adds the fifth.
    drives.AnswerDiscChecks(false, 3);
    EXPECT_TRUE(drive.CheckMedia('E'));
    EXPECT_EQ(sleeper.TakeSleeps(), (std::vector<int>{1000, 1000, 1000}));
    EXPECT_EQ(drives.TakeCalls(), Repeat(kCheck, 5));
}

TEST_F(CdDriveTest, InsertPromptClosedWithoutOkStopsWithTheTrayOpen) {
    test::FakeCdPrompt prompt;
    // Without OK the sequence ends right after the prompt, so neither the tray is closed nor the
    // disc checked.
    prompt.Answer({false});
    EXPECT_FALSE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(drives.TakeCalls(), (Texts{kOpenTray}));
    EXPECT_EQ(prompt.Shown(), 1);
}

// The messages of one insert prompt come in the order their operations ran: a tray that does
// not move still gets the prompt, and the disc is checked whatever the tray did.
TEST_F(CdDriveTest, InsertPromptTellsEachFailureInTurnAndChecksTheDiscWhateverTheTrayDid) {
    test::FakeCdPrompt prompt;
    // Each scripted failure is used up by one call, so the second run below meets a working tray
    // and tells only of the missing disc.
    drives.Fail(Step::OpenTray, {SystemFailure(EBUSY)});
    drives.Fail(Step::CloseTray, {SystemFailure(EIO)});
    EXPECT_TRUE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(drives.TakeCalls(), (Texts{kOpenTray, kCloseTray, kCheck, kCheck}));
    EXPECT_EQ(prompt.Shown(), 1);
    EXPECT_EQ(prompter.Take(), (Texts{Refused(EBUSY), Refused(EIO)}));

    drives.AnswerDiscChecks(false, 10);
    prompter.Answer({false});
    EXPECT_FALSE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(prompter.Take(), (Texts{kNoDisc}));

    // Three failures because opening the tray, closing it and checking the disc each open the
    // drive anew, and each tells its own failure.
    drives.Fail(Step::Open, {kNoDrive, kNoDrive, kNoDrive});
    EXPECT_FALSE(RunInsertPrompt(drive, prompt, 'E'));
    EXPECT_EQ(prompter.Take(), (Texts{kNotCdDrive, kNotCdDrive, kNotCdDrive}));
}

TEST_F(CdDriveTest, EjectPromptOpensAsksAndClosesWhateverTheAnswer) {
    test::FakeCdPrompt prompt;
    // The same answer that stops the insert prompt changes nothing here: the tray is closed all
    // the same.
    prompt.Answer({false});
    RunEjectPrompt(drive, prompt, 'E');
    EXPECT_EQ(drives.TakeCalls(), (Texts{kOpenTray, kCloseTray}));
    EXPECT_EQ(prompt.Shown(), 1);
}

// The services of a drive as seen from the user's chair: every call and pause of an operation
// happens under the busy sign, every message and question without it. What happened in the
// wrong state is noted.
class SignWatch final : public test::DriveWatch, public platform::Sleeper {
public:
    SignWatch(platform::OpticalDrives& drives, platform::Prompter& prompter,
              const platform::FakeBusySign& sign)
        : DriveWatch(drives, prompter), sign_(sign) {}

    // Returns at once and counts as a call, so a pause without the sign is noted as well.
    void Sleep(int) override { Calling("pause"); }

    // What happened in the wrong state since the last take.
    Texts TakeWrong() {
        Texts taken;
        taken.swap(wrong_);
        return taken;
    }

private:
    void Calling(const std::string& what) override {
        // The two rules are opposites: work needs the sign, while a message or question must not
        // have it. Only breaches are stored, so an empty list means all was in order.
        if (!sign_.IsShown()) wrong_.push_back(what + " without the sign");
    }
    void Telling(const std::string& text, bool asked) override {
        if (sign_.IsShown())
            wrong_.push_back((asked ? "asked under the sign: " : "shown under the sign: ") + text);
    }

    const platform::FakeBusySign& sign_;
    Texts wrong_;
};

struct BusyCase {
    const char* name;
    bool (CdDrive::*operation)(char);
    // Runs on the fake drive before the operation, to set up its failures or disc answers.
    std::function<void(platform::FakeOpticalDrives&)> script;
    std::vector<bool> answers;
    Texts shown;
    friend void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }
};

class BusySign : public CdDriveTest, public testing::WithParamInterface<BusyCase> {};

TEST_P(BusySign, CoversTheOperationIsLiftedForItsMessagesAndGoneAfterIt) {
    GetParam().script(drives);
    for (bool answer : GetParam().answers) prompter.Answer({answer});
    // A second CdDrive over the same fakes, with the watcher as its drives, prompter and sleeper
    // at once. It must share `busy` with the watcher, or the state looked at would not be the one
    // being changed.
    SignWatch watch(drives, prompter, busy);
    CdDrive watched(watch, watch, watch, busy);
    (watched.*GetParam().operation)('E');
    EXPECT_EQ(watch.TakeWrong(), Texts{});
    EXPECT_FALSE(busy.IsShown());
    EXPECT_FALSE(busy.HadUnmatchedHide());
    // At least once, not exactly once, since a sign lifted for a question has to come back for the
    // work after it.
    EXPECT_GE(busy.Shows(), 1);
    EXPECT_EQ(prompter.Take(), GetParam().shown);
}

auto Nothing = [](platform::FakeOpticalDrives&) {};
// The returned function holds copies of both values, because it is called long after these
// parameters are gone.
auto Failing = [](Step step, platform::DriveFailure failure) {
    return [step, failure](platform::FakeOpticalDrives& d) { d.Fail(step, {failure}); };
};
auto NoDiscFor = [](int checks) {
    return [checks](platform::FakeOpticalDrives& d) { d.AnswerDiscChecks(false, checks); };
};

// NoDiscFor(10) ends at the question, so it tests lifting the sign. NoDiscFor(20) with a yes goes
// on through ten more checks and pauses, so it also tests that the sign returns.
INSTANTIATE_TEST_SUITE_P(
    Operations, BusySign,
    testing::Values(
        BusyCase{"OpenTray", &CdDrive::OpenTray, Nothing, {}, {}},
        BusyCase{"OpenTrayNotACdDrive",
                 &CdDrive::OpenTray,
                 Failing(Step::Open, kNoDrive),
                 {},
                 {kNotCdDrive}},
        BusyCase{"OpenTrayRefused",
                 &CdDrive::OpenTray,
                 Failing(Step::OpenTray, SystemFailure(EBUSY)),
                 {},
                 {Refused(EBUSY)}},
        BusyCase{"CloseTray", &CdDrive::CloseTray, Nothing, {}, {}},
        BusyCase{"CloseTrayRefused",
                 &CdDrive::CloseTray,
                 Failing(Step::CloseTray, SystemFailure(EIO)),
                 {},
                 {Refused(EIO)}},
        BusyCase{"CheckMediaDiscIn", &CdDrive::CheckMedia, Nothing, {}, {}},
        BusyCase{"CheckMediaNoDiscStop", &CdDrive::CheckMedia, NoDiscFor(10), {false}, {kNoDisc}},
        BusyCase{"CheckMediaNoDiscGoOn", &CdDrive::CheckMedia, NoDiscFor(20), {true}, {kNoDisc}},
        BusyCase{"CheckMediaRefused",
                 &CdDrive::CheckMedia,
                 [](platform::FakeOpticalDrives& d) { d.AnswerDiscChecks({{SystemFailure(EIO)}}); },
                 {},
                 {Refused(EIO)}}),
    CaseName<BusyCase>);

}  // namespace
}  // namespace tovi
