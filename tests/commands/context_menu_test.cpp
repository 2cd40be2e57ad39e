// The context menus: the game menu at the mouse, offering cut or paste by the clipboard and
// acting on the chosen slot; the group menu at the selected tab's corner. Each shows its actions
// by their own rules, as the menu bar does (command_rules_test.cpp has them all).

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

TEST_F(ContextMenu, TheGameMenuOpensAtTheMouseAndActsOnTheChosenSlotNotTheClickedOne) {
    Open({{0, 0, "ゲームA", "", {60}}, {0, 5, "ゲームB", "", {30}}});
    Click(0);
    QWidget* five = Button(5);
    const QPoint at(12, 9);
    bool seen = false;
    WhenPopup(
        [&](QMenu& popup) {
            EXPECT_EQ(&popup, window->findChild<QMenu*>("gameMenu"));
            EXPECT_EQ(popup.pos(), five->mapToGlobal(at));
            EXPECT_EQ(EnabledItems(popup).find("paste"), std::string::npos);
            ClickItem(popup, "cut");
        },
        seen);
    RightClick(five, at);
    EXPECT_TRUE(seen);
    EXPECT_EQ(doc->Clipboard().Full(), true);
    EXPECT_EQ(Title(0)->text(), "") << "the chosen slot was cut";
    EXPECT_EQ(Title(5)->text(), "ゲームB");
    EXPECT_EQ(form->ChosenSlot(), 0) << "a right click selects nothing";

    // With the clipboard full the popup offers paste instead, again on the chosen slot.
    WhenPopup(
        [&](QMenu& popup) {
            std::string items = EnabledItems(popup);
            EXPECT_NE(items.find("paste"), std::string::npos);
            EXPECT_EQ(items.find("cut"), std::string::npos);
            ClickItem(popup, "paste");
        },
        seen);
    RightClick(five, at);
    EXPECT_TRUE(seen);
    EXPECT_EQ(doc->Clipboard().Full(), false);
    EXPECT_EQ(Title(0)->text(), "ゲームA");
    EXPECT_EQ(Statistics()[3], "  1");
}

TEST_F(ContextMenu, TheGroupMenuOpensAtTheSelectedTabWhereverTheClickLanded) {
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
            QPoint corner = Tabs()->mapToGlobal(QPoint(0, 0));
            EXPECT_EQ(popup.pos(), corner + QPoint(86 * 2 + 5, 5));
            ClickItem(popup, "newGroup");
        },
        seen);
    RightClick(bar, bar->tabRect(5).center());
    EXPECT_TRUE(seen);
    EXPECT_EQ(Tabs()->CurrentIndex(), 2);
    EXPECT_EQ(form->ChosenGroup(), 2);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.Path()));
}

}  // namespace
}  // namespace tovi::test
