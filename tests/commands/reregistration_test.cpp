// Changing the entry of a registered game: the same title touches no file, a new title moves
// the log, and a title whose log exists asks first.

#include "registration_fixture.h"

namespace tovi::test {
namespace {

TEST_F(Registration, ReRegisteringUnderTheSameTitleReplacesTheEntryAndTouchesNoFile) {
    // Without a disc image, the letter E passes the drive check only if the machine has such a
    // drive.
    drives.AddDrives("E");
    Open({{0, 2, "ゲームA", "a.ico", {60, 30}}});
    Click(2);
    // The snapshot is taken after opening and selecting, so only the registration can make it
    // differ.
    auto files = Files();
    // A quoted path with an argument after it must pass the program check and be stored whole,
    // quotes included.
    std::string program = "\"" + Game() + "\" -window";
    RegisterScript dialog(
        {[&](GameRegisterDialog& d) { Enter(d, "ゲームA", program, "b.ico", "E", false); }});
    EXPECT_TRUE(Choose("register"));
    const GameSlot& slot = Slot(0, 2);
    EXPECT_EQ(slot.ProgramPath(), J(program));
    EXPECT_EQ(slot.IconPath(), "b.ico");
    EXPECT_EQ(slot.Entry().drive, 'E');
    EXPECT_EQ(slot.Entry().mode, 0);
    EXPECT_EQ(IconOf(2), "b.ico");
    EXPECT_EQ(Statistics()[3], "  2");
    // The comparison covers Tovi.ini too, so the changed entry is not yet on disk here, unlike
    // after a change of title.
    EXPECT_EQ(Files(), files);
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(Registration, ANewTitleMovesTheLogAndKeepsThePlays) {
    Open({{0, 2, "ゲームA", "a.ico", {60, 30}}});
    Click(2);
    // Read before the dialog runs, because afterwards no file has the old name.
    std::string log = ReadFile(LogOf("ゲームA"));
    RegisterScript dialog({[&](GameRegisterDialog& d) {
        d.TitleEdit()->setText("ゲームZ");
        d.OkButton()->click();
    }});
    EXPECT_TRUE(Choose("register"));
    EXPECT_EQ(Title(2)->text(), "ゲームZ");
    EXPECT_FALSE(Exists(LogOf("ゲームA")));
    EXPECT_EQ(ReadFile(LogOf("ゲームZ")), log);
    EXPECT_EQ(Statistics()[3], "  2");
    EXPECT_NE(ReadFile(folder / "Tovi.ini").find(J("\nゲームZ\n")), std::string::npos);
    EXPECT_TRUE(env.prompter.Take().empty());
}

class OntoAnExistingLog : public Registration, public ::testing::WithParamInterface<bool> {};

TEST_P(OntoAnExistingLog, YesStartsAgainAtNoPlaysAndNoKeepsTheTitleWhileTheRestChanges) {
    bool yes = GetParam();
    Open({{0, 2, "ゲームA", "a.ico", {60, 30}}});
    // No slot holds this title; the log file alone is enough to raise the question.
    WriteFile(LogOf("ゲームZ"), "older plays");
    std::string log = ReadFile(LogOf("ゲームA"));
    Click(2);
    // Queued beforehand, since the question comes up while Choose is still running.
    env.prompter.Answer({yes});
    RegisterScript dialog(
        {[&](GameRegisterDialog& d) { Enter(d, "ゲームZ", Game(), "z.ico", "無", true); }});
    EXPECT_TRUE(Choose("register"));
    EXPECT_EQ(env.prompter.Take(), Texts{"【 ゲームZ 】 は既に存在します. 新規作成しますか？"});
    // Yes empties that log: Enter answers No.
    EXPECT_EQ(env.prompter.TakeDefaults(), std::vector{platform::FakePrompter::DefaultButton::No});
    EXPECT_EQ(Title(2)->text(), yes ? "ゲームZ" : "ゲームA");
    // Yes drops the two plays and the count shows as "***"; No keeps them as "  2".
    EXPECT_EQ(Statistics()[3], yes ? "***" : "  2");
    EXPECT_EQ(IconOf(2), "z.ico");
    // The old log stays under either answer: Yes empties the existing log and does not move this
    // one over it.
    EXPECT_EQ(ReadFile(LogOf("ゲームA")), log);
    EXPECT_EQ(ReadFile(LogOf("ゲームZ")), yes ? "" : "older plays");
}

INSTANTIATE_TEST_SUITE_P(Answers, OntoAnExistingLog, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Yes" : "No"; });

}  // namespace
}  // namespace tovi::test
