// Initialise, delete, cut and paste from the menu: their questions, what they refresh and
// what they do on disk, and that each starts in the program folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <filesystem>

#include "launcher/view/game_button.h"
#include "launcher/view/stat_field.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

// Runs the menu's slot actions against an open window and checks each result in three places: the
// widgets, the questions the fake prompter recorded, and the logs and Tovi.ini in the program
// folder. Each test opens a catalogue and clicks a slot before choosing an action, because the
// actions work on the slot chosen last. The two asking commands run once for Yes and once for No.
// The fixture itself adds only the path of a title's log inside its group's folder.
class SlotCommands : public CommandHarness {
protected:
    std::string LogIn(int group, const std::string& title) const {
        return folder / (GroupName(group) + "/" + title + ".Log");
    }
};

// The four statistics as they read when the slot is empty or its game has no plays.
const QStringList kPlaceholders = {"***:**:**", "***:**:**", "***:**:**", "***"};
// The same fields for plays of 60 and 30 seconds: the sum of 90 gives 0:01:30, the mean of 45
// gives 0:00:45, and the count is 2. The leading blanks are part of the compared text.
const QStringList kTwoPlays = {"  0:00:30", "  0:01:30", "  0:00:45", "  2"};
// Exactly one entry, so the comparison also fails when a command asks twice.
const std::vector kNoByDefault{platform::FakePrompter::DefaultButton::No};

struct Answer {
    const char* name;
    bool yes;
};

class AskingCommand : public SlotCommands, public ::testing::WithParamInterface<Answer> {};

TEST_P(AskingCommand, InitialiseAsksAndEmptiesTheHistoryOnlyOnYes) {
    Open({{0, 2, "ゲームA", "", {60, 30}}});
    Click(2);
    std::string log = ReadFile(LogIn(0, "ゲームA"));
    // The answer is queued first, because the question is put and answered inside Choose.
    env.prompter.Answer({GetParam().yes});
    EXPECT_TRUE(Choose("initialise"));
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{"【 ゲームA 】 の履歴を初期化してよろしいですか？"});
    EXPECT_EQ(env.prompter.TakeDefaults(), kNoByDefault) << "Enter keeps the history";
    EXPECT_EQ(Statistics(), GetParam().yes ? kPlaceholders : kTwoPlays);
    EXPECT_EQ(Rows().size(), GetParam().yes ? 0 : 2);
    EXPECT_EQ(ReadFile(LogIn(0, "ゲームA")), GetParam().yes ? "" : log);
}

TEST_P(AskingCommand, DeleteAsksAndEmptiesTheSlotAndRemovesItsLogOnlyOnYes) {
    Open({{0, 2, "ゲームA", "a.ico", {60, 30}}});
    Click(2);
    platform::IconHandle icon = Button(2)->Icon();
    // Without an icon to begin with, finding none after Yes would prove nothing.
    ASSERT_NE(icon, nullptr);
    env.prompter.Answer({GetParam().yes});
    EXPECT_TRUE(Choose("delete"));
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{"【 ゲームA 】 を削除してよろしいですか？"});
    EXPECT_EQ(env.prompter.TakeDefaults(), kNoByDefault) << "Enter keeps the game";
    bool yes = GetParam().yes;
    EXPECT_EQ(Title(2)->text(), yes ? "" : "ゲームA");
    EXPECT_EQ(Button(2)->Icon(), yes ? nullptr : icon);
    EXPECT_EQ(Statistics(), yes ? kPlaceholders : kTwoPlays);
    EXPECT_EQ(Rows().size(), yes ? 0 : 2);
    EXPECT_EQ(Exists(LogIn(0, "ゲームA")), !yes);
    // The catalogue on disk follows the removed log at once, not only at exit.
    bool listed = ReadFile(folder / "Tovi.ini").find(J("ゲームA")) != std::string::npos;
    EXPECT_EQ(listed, !yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, AskingCommand,
                         ::testing::Values(Answer{"Yes", true}, Answer{"No", false}),
                         [](const auto& test) { return test.param.name; });

TEST_F(SlotCommands, InitialiseAndDeleteRefuseWithoutAQuestionWhileAManualPlayWaits) {
    WriteGame("exit 0");
    Open({{0, 2, "ゲームA", "", {60, 30}}});
    Slot(0, 2).SetMode(PlayMode::Manual);
    Click(2);
    bool seen = false;
    // Set up before the click that starts the play, as that click returns only when the waiting
    // dialog has closed; the checks run in between.
    During(
        [&] {
            ASSERT_EQ(StyleOf(2), TitleField::Style::Playing);
            Action("initialise")->trigger();
            Action("delete")->trigger();
            EXPECT_TRUE(env.prompter.Take().empty());
            EXPECT_EQ(Title(2)->text(), "ゲームA");
            EXPECT_EQ(Statistics(), kTwoPlays);
            // Ends the manual play; until then the click below stays inside the dialog.
            QApplication::activeModalWidget()->findChild<QPushButton*>()->click();
        },
        seen);
    Click(2);
    // Shows that the callback ran, since its checks would otherwise be skipped in silence.
    EXPECT_TRUE(seen);
    // The two recorded plays and the one just ended.
    EXPECT_EQ(Slot(0, 2).PlayCount(), 3);
}

TEST_F(SlotCommands, CutAndPasteAcrossGroupsMoveTheGameWithItsLog) {
    Open({{0, 2, "ゲームA", "", {60, 30}}});
    std::string log = ReadFile(LogIn(0, "ゲームA"));
    Click(2);
    EXPECT_TRUE(Choose("cut"));
    EXPECT_EQ(Title(2)->text(), "");
    EXPECT_EQ(Statistics(), kPlaceholders);
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_TRUE(Exists(LogIn(0, "ゲームA"))) << "a cut leaves the log where it is";

    // The clipboard holds the game while the shown group changes; the log moves only with the
    // paste.
    ClickTab(2);
    Click(6);
    EXPECT_TRUE(Choose("paste"));
    EXPECT_EQ(Title(6)->text(), "ゲームA");
    EXPECT_EQ(Statistics(), kTwoPlays);
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_FALSE(Exists(LogIn(0, "ゲームA")));
    EXPECT_EQ(ReadFile(LogIn(2, "ゲームA")), log);
    EXPECT_EQ(doc->Clipboard().Full(), false);
    // The moved log and the catalogue on disk agree at once: the game is in group 2's block.
    std::string ini = ReadFile(folder / "Tovi.ini");
    // The title's first occurrence has to come after group 2's header, so an entry left earlier in
    // the file would fail.
    EXPECT_GT(ini.find(J("ゲームA")), ini.find(J("@" + GroupName(2))));
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(SlotCommands, CutAndPasteWithinAGroupMoveNothingOnDisk) {
    Open({{0, 2, "ゲームA", "", {60, 30}}});
    Click(2);
    EXPECT_TRUE(Choose("cut"));
    Click(9);
    EXPECT_TRUE(Choose("paste"));
    EXPECT_EQ(Title(9)->text(), "ゲームA");
    EXPECT_EQ(Statistics(), kTwoPlays);
    // A log's path depends on group and title, not on the slot, so it stays the same here.
    EXPECT_TRUE(Exists(LogIn(0, "ゲームA")));
}

TEST_F(SlotCommands, ARefusedCutOrPasteChangesNothingSaysNothingAndRefreshes) {
    Open({{0, 2, "ゲームA", "", {60, 30}}, {0, 4, "ゲームB", "", {60}}});
    Click(9);
    EXPECT_TRUE(Choose("cut"));  // an empty slot
    EXPECT_EQ(doc->Clipboard().Full(), false);
    EXPECT_EQ(Statistics(), kPlaceholders);
    EXPECT_FALSE(Choose("paste")) << "gray with the clipboard empty";

    Click(2);
    EXPECT_TRUE(Choose("cut"));
    Click(4);
    // Emptied by hand, so that the count can only come back through a refresh; the click on slot 4
    // had already filled it in.
    FigureField(Figure::Count)->clear();
    EXPECT_TRUE(Choose("paste"));  // onto a game
    EXPECT_EQ(Title(4)->text(), "ゲームB");
    EXPECT_EQ(Statistics()[3], "  1") << "refreshed all the same";
    // A refused paste keeps the cut game, which can still go into an empty slot.
    EXPECT_EQ(doc->Clipboard().Full(), true);
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(SlotCommands, EveryCommandStartsInTheProgramFolder) {
    Open({{0, 2, "ゲームA", "", {60, 30}}});
    Click(5);  // an empty slot: every command starts, and does nothing else
    for (const char* action : {"play", "initialise", "delete", "cut"}) {
        SCOPED_TRACE(action);
        // Leaves the folder before each action, since the one before has already moved the process
        // there and would hide a missing change.
        ASSERT_EQ(chdir("/"), 0);
        Action(action)->trigger();
        // The current path comes with its links resolved, so the expected one is resolved too.
        EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.Path()));
    }
    // Paste is offered once a game is cut.
    Click(2);
    Action("cut")->trigger();
    Click(5);
    ASSERT_EQ(chdir("/"), 0);
    Action("paste")->trigger();
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.Path()));
    EXPECT_EQ(Title(5)->text(), "ゲームA");
    EXPECT_TRUE(env.prompter.Take().empty());
}

}  // namespace
}  // namespace tovi::test
