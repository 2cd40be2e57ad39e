// The context menus: the game popup at the mouse, offering cut or paste by the clipboard and
// acting on the current slot; the group popup at the selected tab's corner.

#include <gtest/gtest.h>

#include <QTabBar>
#include <filesystem>

#include "launcher/dialogs/group_name_dlg.h"
#include "launcher/res/command_ids.h"
#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "tests/support/window/command_harness.h"
#include "tests/support/window/modal_script.h"

namespace tovi::test {
namespace {

class ContextMenu : public CommandHarness {};

TEST_F(ContextMenu, TheGamePopupOpensAtTheMouseAndActsOnTheCurrentSlotNotTheClickedOne) {
    Open({{0, 0, "ゲームA", "", {60}}, {0, 5, "ゲームB", "", {30}}});
    Click(0);
    QWidget* five = view->GameButtonAt(5);
    const QPoint at(12, 9);
    bool seen = false;
    WhenPopup(
        [&](QMenu& popup) {
            EXPECT_EQ(&popup, frame->GetSubMenu(res::kGamePopup));
            EXPECT_EQ(popup.pos(), five->mapToGlobal(at));
            EXPECT_EQ(EnabledItems(popup).find("paste"), std::string::npos);
            ClickItem(popup, res::ID_GAME_CUT);
        },
        seen);
    RightClick(five, at);
    EXPECT_TRUE(seen);
    EXPECT_EQ(doc->ClipboardFull(), true);
    EXPECT_EQ(view->TitleFieldAt(0)->text(), "") << "the current slot was cut";
    EXPECT_EQ(view->TitleFieldAt(5)->text(), "ゲームB");
    EXPECT_EQ(doc->CurrentSlotIndex(), 0) << "a right click selects nothing";

    // With the clipboard full the popup offers paste instead, again on the current slot.
    WhenPopup(
        [&](QMenu& popup) {
            std::string items = EnabledItems(popup);
            EXPECT_NE(items.find("paste"), std::string::npos);
            EXPECT_EQ(items.find("cut"), std::string::npos);
            ClickItem(popup, res::ID_GAME_PASTE);
        },
        seen);
    RightClick(five, at);
    EXPECT_TRUE(seen);
    EXPECT_EQ(doc->ClipboardFull(), false);
    EXPECT_EQ(view->TitleFieldAt(0)->text(), "ゲームA");
    EXPECT_EQ(Statistics()[3], "  1");
}

TEST_F(ContextMenu, TheGroupPopupOpensAtTheSelectedTabWhereverTheClickLanded) {
    Open();
    ClickTab(2);
    QTabBar* bar = view->Tabs()->tabBar();
    std::filesystem::current_path("/");
    bool seen = false;
    // The new group's name is asked for, and the question cancelled.
    ModalScript<GroupNameDlg> nameDialog({[](GroupNameDlg& d) { d.reject(); }});
    WhenPopup(
        [&](QMenu& popup) {
            EXPECT_EQ(&popup, frame->GetSubMenu(res::kGroupPopup));
            QPoint corner = view->Tabs()->mapToGlobal(QPoint(0, 0));
            EXPECT_EQ(popup.pos(), corner + QPoint(86 * 2 + 5, 5));
            ClickItem(popup, res::ID_GROUP_NEW);
        },
        seen);
    RightClick(bar, bar->tabRect(5).center());
    EXPECT_TRUE(seen);
    EXPECT_EQ(view->Tabs()->GetCurSel(), 2);
    EXPECT_EQ(doc->CurrentGroup(), 2);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.Path()));
}

}  // namespace
}  // namespace tovi::test
