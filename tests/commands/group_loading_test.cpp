// Loading a group file into the selected tab: refused when the file or the group it names is
// loaded already, and a crafted file's names reach nothing outside the program folder. While a
// game is played no group command acts.

#include <filesystem>

#include "group_fixture.h"
#include "launcher/dialogs/game_register_dialog.h"
#include "launcher/play/qt/playing_dialog.h"

namespace tovi::test {
namespace {

struct Refusal {
    const char* name;
    std::string file;   // the group file chosen, in the program folder
    std::string group;  // the group its content names
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class LoadingRefused : public GroupCommands, public ::testing::WithParamInterface<Refusal> {};

// Two tabs of one name would share one folder, and their logs would mix.
TEST_P(LoadingRefused, BeforeAnythingIsCleared) {
    Open({{0, 1, "ゲームA", "", {60}}}, {"A", "B"});
    WriteFile(Tvg(GetParam().file), GroupBlock(folder, GetParam().group, {{0, 2, "X", "", {}}}));
    chooser.Answer({Tvg(GetParam().file)});
    EXPECT_TRUE(Choose("loadGroup"));
    EXPECT_EQ(env.prompter.Take(), Texts{kGroupTaken});
    EXPECT_EQ(TabText(0), "A");
    EXPECT_EQ(Title(1)->text(), "ゲームA");
    EXPECT_EQ(Title(2)->text(), "");
    EXPECT_EQ(Slot(0, 1).PlayCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadingRefused,
                         ::testing::Values(Refusal{"NamedLikeThisTab", "A", "C"},
                                           Refusal{"NamedLikeAnotherTab", "B", "C"},
                                           Refusal{"NamingAnotherTab", "C", "B"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(GroupCommands, AFileNamingTheTabsOwnGroupLoads) {
    Open({}, {"A"});
    WriteFile(Tvg("A copy"), GroupBlock(folder, "A", {{0, 2, "X", "", {}}}));
    WriteFile(LogIn("A", "X"), "");
    chooser.Answer({Tvg("A copy")});
    EXPECT_TRUE(Choose("loadGroup"));
    EXPECT_EQ(TabText(0), "A");
    EXPECT_EQ(Title(2)->text(), "X");
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(GroupCommands, AGroupFileWhoseFolderIsNotHereGetsItAndEmptyLogsForItsPlays) {
    Open({}, {"A"});
    WriteFile(Tvg("Far"), GroupBlock(folder, "Far", {{0, 2, "X", "", {}}}));
    chooser.Answer({Tvg("Far")});
    EXPECT_TRUE(Choose("loadGroup"));
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"申し訳ございません．\n\n【 X 】 プレイ回数のロードに失敗しました．",
                     "申し訳ございません．\n\n【 X 】の履歴ロードに失敗しました．"}));
    EXPECT_EQ(ReadFile(LogIn("Far", "X")), "");
    env.clock.Set(2024, 5, 1, 10, 0, 0);
    Click(2);
    Click(2);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(ReadFile(LogIn("Far", "X")).size(), 66u);
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(GroupCommands, ACraftedGroupFileReachesNothingOutsideTheProgramFolder) {
    std::string outside = std::filesystem::path(folder.Path()).filename().string() + "-outside";
    std::string escape = "../" + outside;
    Open({}, {"A"});
    WriteFile(folder / "crafted.tvg", GroupBlock(folder, escape, {{0, 0, escape, escape, {}}}));
    chooser.Answer({folder / "crafted.tvg"});
    EXPECT_TRUE(Choose("loadGroup"));
    // The names are kept, but no path is made of them: the game's log is not found.
    EXPECT_EQ(TabText(0), escape);
    EXPECT_EQ(
        env.prompter.Take(),
        (Texts{"申し訳ございません．\n\n【 " + escape + " 】 プレイ回数のロードに失敗しました．",
               "申し訳ございません．\n\n【 " + escape + " 】の履歴ロードに失敗しました．"}));

    env.clock.Set(2024, 5, 1, 10, 0, 0);
    Click(0);
    Click(0);  // the play runs, and its record has nowhere to go
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(env.prompter.Take(),
              Texts{"申し訳ございません．\n\n【 " + escape + " 】の履歴の記録に失敗しました."});
    {
        NameScript dialog({[&](GroupNameDialog& d) { Cancel(d); }});
        EXPECT_TRUE(Choose("newGroup"));  // its group file would be written outside
    }
    std::string parent = std::filesystem::path(folder.Path()).parent_path().string();
    for (const char* suffix : {"", ".tvg", ".Log"})
        EXPECT_FALSE(Exists(parent + "/" + outside + suffix)) << suffix;
}

// A manual play holds the window in its dialog and an Auto-mode play keeps it live: either
// way the commands, however reached, show no dialog and change nothing.
class DuringAPlay : public GroupCommands, public ::testing::WithParamInterface<PlayMode> {};

TEST_P(DuringAPlay, NoRegistrationOrGroupCommandActs) {
    WriteGame("sleep 0.5");
    Open({{0, 1, "ゲームA", "", {60}}}, {"A"});
    Slot(0, 1).SetMode(GetParam());
    Click(1);
    NameScript names({});
    ModalScript<GameRegisterDialog> registration({});
    bool seen = false;
    During(
        [&] {
            ASSERT_TRUE(window->PlayInProgress());
            for (const char* action : {"register", "newGroup", "renameGroup", "loadGroup"})
                Action(action)->trigger();
            if (auto* playing = dynamic_cast<PlayingDialog*>(QApplication::activeModalWidget()))
                playing->findChild<QPushButton*>()->click();
        },
        seen);
    Click(1);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(chooser.TakeRequests().empty());
    EXPECT_FALSE(Exists(Tvg("A")));
    EXPECT_EQ(TabText(0), "A");
    EXPECT_TRUE(env.prompter.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, DuringAPlay, ::testing::Values(PlayMode::Manual, PlayMode::Auto),
                         [](const auto& test) {
                             return test.param == PlayMode::Auto ? "Auto" : "Manual";
                         });

}  // namespace
}  // namespace tovi::test
