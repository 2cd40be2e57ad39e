// The group commands through the real dialog: a new group in the selected tab with the old
// one kept in its group file, loading that file back, the name asked until it is free, and a
// rename that moves the folder, or keeps the old name when the folder cannot follow.

#include <QTabBar>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "group_fixture.h"
#include "launcher/view/game_button.h"

namespace tovi::test {
namespace {

TEST_F(GroupCommands, ANewGroupKeepsTheOldInItsFileAndLoadingTheFileBringsItBack) {
    Open({{0, 1, "ゲームA", "a.ico", {60, 30}}}, {"A"});
    {
        // The braces end the script with the new group's dialog; the load further down is answered
        // by the file chooser instead.
        NameScript dialog({[&](GroupNameDlg& d) {
            EXPECT_EQ(d.windowTitle(), "グループ設定");
            EXPECT_EQ(d.NameEdit()->text(), "");
            Enter(d, "B");
        }});
        EXPECT_TRUE(Choose(res::ID_GROUP_NEW));
    }
    // The expected block is given no plays: those stay in the log inside folder A. That is why the
    // folder must survive the replacement, and where the count of 2 comes from once the file is
    // loaded back.
    EXPECT_EQ(ReadFile(Tvg("A")), GroupBlock(folder, "A", {{0, 1, "ゲームA", "a.ico", {}}}));
    EXPECT_TRUE(Exists(LogIn("A", "ゲームA"))) << "the old group's folder stays";
    EXPECT_TRUE(std::filesystem::is_empty(folder / "B"));
    EXPECT_EQ(TabText(0), "B");
    EXPECT_EQ(view->TitleFieldAt(1)->text(), "");
    EXPECT_EQ(ReadFile(folder / "Tovi.ini").substr(0, 3), "@B\n");

    chooser.Answer({Tvg("A")});
    EXPECT_TRUE(Choose(res::ID_GROUP_LOAD));
    platform::OpenFileRequest groupFiles{
        folder.Path() + "/", "tvg", {{J("Tvgﾌｧｲﾙ(*.tvg)"), {"*.tvg"}}}};
    EXPECT_EQ(chooser.TakeRequests(), std::vector{groupFiles});
    // Loading replaces the tab's group too, so B, though it has no games, is kept in its own file
    // first.
    EXPECT_EQ(ReadFile(Tvg("B")), GroupBlock(folder, "B", {}));
    EXPECT_EQ(TabText(0), "A");
    EXPECT_EQ(view->TitleFieldAt(1)->text(), "ゲームA");
    EXPECT_NE(view->GameButtonAt(1)->Icon(), nullptr);
    Click(1);
    EXPECT_EQ(Statistics()[3], "  2") << "the plays come from folder A";
    EXPECT_EQ(doc->Slot(0, 1).Folder(), doc->GroupFolder(0));
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(GroupCommands, TheNameIsAskedUntilItIsFreeAndACancelStillLeavesTheGroupFile) {
    Open({{0, 1, "ゲームA", "", {60}}}, {"A", "B"});
    // Each step answers one showing of the dialog, and checks the message that refused the step
    // before: an empty name, then B from the other tab, then A itself.
    NameScript dialog({
        [&](GroupNameDlg& d) { Enter(d, ""); },
        [&](GroupNameDlg& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{"グループ名を入力してください．"});
            Enter(d, "B");
        },
        [&](GroupNameDlg& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kGroupTaken});
            EXPECT_EQ(d.NameEdit()->text(), "B");
            Enter(d, "A");  // the group being replaced counts too
        },
        [&](GroupNameDlg& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kGroupTaken});
            Cancel(d);
        },
    });
    EXPECT_TRUE(Choose(res::ID_GROUP_NEW));
    // Cancelling undoes nothing on disk: the group file is there although the tab still holds A
    // with its game.
    EXPECT_EQ(ReadFile(Tvg("A")), GroupBlock(folder, "A", {{0, 1, "ゲームA", "", {}}}));
    EXPECT_EQ(TabText(0), "A");
    EXPECT_EQ(view->TitleFieldAt(1)->text(), "ゲームA");
}

TEST_F(GroupCommands, ARenameFromTheTabsMenuMovesTheFolderAndTheNextPlayAppendsInsideIt) {
    Open({{1, 1, "ゲームA", "", {60}}}, {"A", "B"});
    ClickTab(1);
    NameScript dialog({[&](GroupNameDlg& d) {
        EXPECT_EQ(d.NameEdit()->text(), "B");
        Enter(d, "改名");
    }});
    bool seen = false;
    WhenPopup([](QMenu& popup) { ClickItem(popup, res::ID_GROUP_RENAME); }, seen);
    RightClick(view->Tabs()->tabBar(), view->Tabs()->tabBar()->tabRect(1).center());
    EXPECT_TRUE(seen);
    EXPECT_EQ(TabText(1), "改名");
    EXPECT_FALSE(Exists(folder / "B"));
    EXPECT_TRUE(Exists(LogIn("改名", "ゲームA")));
    EXPECT_NE(ReadFile(folder / "Tovi.ini").find(J("@改名\n")), std::string::npos);

    // The first click chooses the game, the second plays it.
    Click(1);
    Click(1);
    EXPECT_EQ(Runs(), 1);
    // A play takes 66 bytes in the log: start and end lines of 21 each, length and total lines of
    // 10 each, and a number line of 4. Two of them mean the new play joined the old one in the
    // moved file.
    EXPECT_EQ(ReadFile(LogIn("改名", "ゲームA")).size(), 2 * 66u);
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(GroupCommands, ItsOwnNameIsRefusedANameDifferingOnlyInCaseIsNot) {
    Open({{1, 1, "ゲームA", "", {60}}}, {"Alpha", "Beta"});
    ClickTab(1);
    // The dialog opens with the group's present name, so OK at once offers Beta again. ALPHA
    // differs from the first tab's Alpha in case alone and is accepted; both folders then stand
    // side by side, which needs a case-sensitive file system.
    NameScript dialog({
        [&](GroupNameDlg& d) { d.OkButton()->click(); },
        [&](GroupNameDlg& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{kGroupTaken});
            Enter(d, "ALPHA");
        },
    });
    EXPECT_TRUE(Choose(res::ID_GROUP_RENAME));
    EXPECT_EQ(TabText(1), "ALPHA");
    EXPECT_TRUE(Exists(LogIn("ALPHA", "ゲームA")));
    EXPECT_TRUE(Exists(folder / "Alpha"));
}

TEST_F(GroupCommands, AFolderThatCannotBeMovedKeepsTheOldNameAndFolder) {
    Open({{0, 1, "ゲームA", "", {60}}}, {"A"});
    // The folder is empty on purpose: a plain POSIX rename would replace an empty directory
    // without complaint, yet the rename must be refused with EEXIST and C left as it is.
    MakeDir(folder / "C");  // left over, no group's
    // Taken before the rename, to show afterwards that the slot still points at the same folder.
    std::string from = doc->GroupFolder(0);
    NameScript dialog({[&](GroupNameDlg& d) { Enter(d, "C"); }});
    EXPECT_TRUE(Choose(res::ID_GROUP_RENAME));
    std::string to = folder.Path() + "//C";
    EXPECT_EQ(env.prompter.Take(), Texts{"【 A 】 のフォルダ名を変更できませんでした．\n\n" + from +
                                         "\n→ " + to + "\n" + std::strerror(EEXIST)});
    EXPECT_EQ(TabText(0), "A");
    EXPECT_EQ(U(doc->GroupName(0)), "A");
    EXPECT_EQ(doc->Slot(0, 1).Folder(), from);
    EXPECT_TRUE(Exists(LogIn("A", "ゲームA")));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "C"));
}

TEST_F(GroupCommands, AGroupWithoutItsFolderIsRenamedAndGetsOne) {
    Open({{0, 1, "ゲームA", "", {}}}, {"A"});
    // With no folder to move, the rename must not fail: it makes D, points the slot at it and
    // shows no message.
    std::filesystem::remove_all(folder / "A");
    NameScript dialog({[&](GroupNameDlg& d) { Enter(d, "D"); }});
    EXPECT_TRUE(Choose(res::ID_GROUP_RENAME));
    EXPECT_EQ(TabText(0), "D");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "D"));
    EXPECT_EQ(doc->Slot(0, 1).Folder(), doc->GroupFolder(0));
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(GroupCommands, ANewGroupWhoseFolderCannotBeMadeLeavesTheGroupAsItWas) {
    Open({{0, 1, "ゲームA", "", {60}}}, {"A"});
    // A plain file of that name makes creating the directory fail with EEXIST. The failure has to
    // come before the tab's group is given up, so its name, game and play count are checked below.
    WriteFile(folder / "C", "a file where the folder would go");
    NameScript dialog({[&](GroupNameDlg& d) { Enter(d, "C"); }});
    EXPECT_TRUE(Choose(res::ID_GROUP_NEW));
    EXPECT_EQ(env.prompter.Take(), Texts{"【 C 】 のフォルダを作成できませんでした．\n\n" +
                                         folder.Path() + "//C\n" + std::strerror(EEXIST)});
    EXPECT_EQ(TabText(0), "A");
    EXPECT_EQ(view->TitleFieldAt(1)->text(), "ゲームA");
    EXPECT_EQ(doc->Slot(0, 1).PlayCount(), 1);
}

}  // namespace
}  // namespace tovi::test
