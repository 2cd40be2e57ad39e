// The context menus: the game menu at the mouse, acting on the game right-clicked, which it
// chooses first as a first click does; the group menu at the corner of the tab right-clicked,
// which it selects first. Each shows its actions by their own rules, as the menu bar does
// (command_rules_test.cpp has them all).

#include <gtest/gtest.h>

#include <QTabBar>
#include <filesystem>

#include "launcher/dialogs/group_name_dialog.h"
#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "tests/support/window/command_harness.h"
#include "tests/support/window/modal_script.h"

namespace tovi::test {
namespace {

class ContextMenu : public CommandHarness {};

TEST_F(ContextMenu, TheGameMenuOpensAtTheMouseAndActsOnTheGameRightClicked) {
    Open({{0, 0, "ゲームA", "", {60}}, {0, 5, "ゲームB", "", {30}}});
    Click(0);
    QWidget* five = Button(5);
    const QPoint at(12, 9);
    bool seen = false;
    WhenPopup(
        [&](QMenu& popup) {
            EXPECT_EQ(&popup, window->findChild<QMenu*>("gameMenu"));
            EXPECT_EQ(popup.pos(), five->mapToGlobal(at));
            // ゲームB is chosen before the menu shows, its figures with it.
            EXPECT_EQ(form->ChosenSlot(), 5);
            EXPECT_EQ(StyleOf(5), TitleField::Style::Chosen);
            EXPECT_EQ(SelectedFields(), 1);
            EXPECT_EQ(Statistics()[3], "  1");
            EXPECT_EQ(EnabledItems(popup).find("paste"), std::string::npos);
            ClickItem(popup, "cut");
        },
        seen);
    RightClick(five, at);
    EXPECT_TRUE(seen);
    EXPECT_EQ(doc->Clipboard().Full(), true);
    EXPECT_EQ(Title(5)->text(), "") << "the game right-clicked was cut";
    EXPECT_EQ(Title(0)->text(), "ゲームA");
    EXPECT_EQ(CheckedButton(), 5);

    // With the clipboard full the popup offers paste instead, on the place right-clicked.
    WhenPopup(
        [&](QMenu& popup) {
            std::string items = EnabledItems(popup);
            EXPECT_NE(items.find("paste"), std::string::npos);
            EXPECT_EQ(items.find("cut"), std::string::npos);
            ClickItem(popup, "paste");
        },
        seen);
    RightClick(Button(9), at);
    EXPECT_TRUE(seen);
    EXPECT_EQ(doc->Clipboard().Full(), false);
    EXPECT_EQ(Title(9)->text(), "ゲームB");
    EXPECT_EQ(form->ChosenSlot(), 9);
    EXPECT_EQ(Statistics()[3], "  1");

    // A right click on the chosen game only chooses it again: it never plays.
    WhenPopup([](QMenu&) {}, seen);
    RightClick(Button(9), at);
    EXPECT_TRUE(seen);
    EXPECT_EQ(PlaysAsked(), 0);
    EXPECT_EQ(form->ChosenSlot(), 9);
}

// The question the delete of a right click asks names the game right-clicked, and Enter
// answers No.
TEST_F(ContextMenu, ADeleteFromARightClickAsksAboutTheGameClickedWithNoAsTheDefault) {
    Open({{0, 0, "ゲームA", "", {60}}, {0, 5, "ゲームB", "", {30}}});
    Click(0);
    env.prompter.Answer({false});
    bool seen = false;
    WhenPopup([](QMenu& popup) { ClickItem(popup, "delete"); }, seen);
    RightClick(Button(5), QPoint(5, 5));
    EXPECT_TRUE(seen);
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{"【 ゲームB 】 を削除してよろしいですか？"});
    EXPECT_EQ(env.prompter.TakeDefaults(), std::vector{platform::FakePrompter::DefaultButton::No});
    EXPECT_EQ(Title(5)->text(), "ゲームB");
    EXPECT_EQ(Title(0)->text(), "ゲームA");
}

TEST_F(ContextMenu, TheGroupMenuSelectsTheTabRightClickedAndOpensAtItsCorner) {
    Open();
    ClickTab(2);
    QTabBar* bar = TabBar();
    std::filesystem::current_path("/");
    bool seen = false;
    // The new group's name is asked for, and the question cancelled.
    ModalScript<GroupNameDialog> nameDialog({[](GroupNameDialog& d) { d.reject(); }});
    WhenPopup(
        [&](QMenu& popup) {
            EXPECT_EQ(&popup, window->findChild<QMenu*>("groupMenu"));
            EXPECT_EQ(form->ChosenGroup(), 5) << "the tab is selected before the menu shows";
            QPoint corner = Tabs()->mapToGlobal(QPoint(0, 0));
            EXPECT_EQ(popup.pos(), corner + QPoint(86 * 5 + 5, 5));
            ClickItem(popup, "newGroup");
        },
        seen);
    RightClick(bar, bar->tabRect(5).center());
    EXPECT_TRUE(seen);
    EXPECT_EQ(Tabs()->CurrentIndex(), 5);
    EXPECT_EQ(form->ChosenGroup(), 5);
    // The group about to be replaced was the one right-clicked: its group file is written.
    EXPECT_TRUE(Exists(folder / (GroupName(5) + ".tvg")));
    EXPECT_FALSE(Exists(folder / (GroupName(2) + ".tvg")));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.Path()));

    // A right click on the pane, off the tabs, keeps the group selected.
    WhenPopup([&](QMenu& popup) { EXPECT_EQ(&popup, window->findChild<QMenu*>("groupMenu")); },
              seen);
    RightClick(Tabs(), QPoint(300, 150));
    EXPECT_TRUE(seen);
    EXPECT_EQ(form->ChosenGroup(), 5);
}

}  // namespace
}  // namespace tovi::test
