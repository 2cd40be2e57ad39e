// Choosing slots and groups by mouse: the first click selects, a second click on the checked
// button plays, and a tab switches the group and keeps the slot index.

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "launcher/view/slot_chosen.h"
#include "launcher/view/title_field.h"
#include "view_harness.h"

namespace tovi::test {
namespace {

class Selection : public ViewHarness {};

const std::vector<FixtureGame> kGames = {
    {0, 0, "ゲームA", "", {60}},
    {0, 4, "ゲームB", "", {120, 30}},
    {3, 7, "ゲームC", "", {3600}},
    {0, 7, "ゲームD", "", {}},
};

TEST_F(Selection, AtStartSlotZeroIsCurrentButNothingIsShownSelected) {
    Open(kGames);
    EXPECT_EQ(doc->m_nCurGroup, 0);
    EXPECT_EQ(doc->m_nCurSlot, 0);
    EXPECT_EQ(CheckedButton(), -1);
    EXPECT_EQ(SelectedFields(), 0);
    EXPECT_EQ(g_slotChosen, 0);
    EXPECT_EQ(view->m_titleFields[0]->text(), "ゲームA");
    EXPECT_EQ(view->m_titleFields[4]->text(), "ゲームB");
    EXPECT_EQ(view->m_titleFields[1]->text(), "") << "an empty slot has an empty title";
}

TEST_F(Selection, FirstClickSelectsAndSecondClickOnTheCheckedButtonPlays) {
    Open(kGames);
    Click(0);
    EXPECT_EQ(view->plays, 0)
        << "the first click on button 0 selects it, though slot 0 was current";
    EXPECT_EQ(g_slotChosen, 1);
    EXPECT_EQ(CheckedButton(), 0);
    EXPECT_EQ(StyleOf(0), CTitleField::Style::Selected);
    EXPECT_EQ(Statistics()[3], "  1");

    Click(0);
    EXPECT_EQ(view->plays, 1);
    EXPECT_EQ(doc->m_nCurSlot, 0);
    EXPECT_EQ(CheckedButton(), 0);

    Click(4);
    EXPECT_EQ(view->plays, 1) << "a click on another button only selects";
    EXPECT_EQ(doc->m_nCurSlot, 4);
    EXPECT_EQ(CheckedButton(), 4);
    EXPECT_EQ(StyleOf(0), CTitleField::Style::Normal);
    EXPECT_EQ(StyleOf(4), CTitleField::Style::Selected);
    EXPECT_EQ(SelectedFields(), 1);
    EXPECT_EQ(Statistics()[3], "  2");
    Click(4);
    EXPECT_EQ(view->plays, 2);
}

TEST_F(Selection, APressDraggedOffLeavesNoButtonThatPlaysAnotherSlot) {
    Open(kGames);
    Click(0);
    // Pressed on button 4, released outside it: slot 4 is current, the check stays on 0.
    QWidget* four = view->m_gameButtons[4];
    QTest::mousePress(four, Qt::LeftButton, {}, four->rect().center());
    QTest::mouseRelease(four, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(doc->m_nCurSlot, 4);
    EXPECT_EQ(CheckedButton(), 0);
    Click(0);
    EXPECT_EQ(view->plays, 0) << "button 0 does not start slot 4's game";
    EXPECT_EQ(doc->m_nCurSlot, 0);
    EXPECT_EQ(StyleOf(0), CTitleField::Style::Selected);
}

TEST_F(Selection, GroupSwitchKeepsTheSlotIndexAndShowsTheNewGroup) {
    Open(kGames);
    Click(7);
    EXPECT_EQ(Statistics(), QStringList({"***:**:**", "***:**:**", "***:**:**", "***"}));
    ClickTab(3);
    EXPECT_EQ(doc->m_nCurGroup, 3);
    EXPECT_EQ(doc->m_nCurSlot, 7);
    EXPECT_EQ(CheckedButton(), 7);
    EXPECT_EQ(StyleOf(7), CTitleField::Style::Selected);
    EXPECT_EQ(SelectedFields(), 1);
    EXPECT_EQ(view->m_titleFields[7]->text(), "ゲームC");
    EXPECT_EQ(view->m_titleFields[0]->text(), "");
    EXPECT_EQ(Statistics(), QStringList({"  1:00:00", "  1:00:00", "  1:00:00", "  1"}));
    EXPECT_EQ(Rows().size(), 1);
    ClickTab(5);  // an empty slot of another group: still index 7, selected
    EXPECT_EQ(doc->m_nCurSlot, 7);
    EXPECT_EQ(StyleOf(7), CTitleField::Style::Selected);
    EXPECT_EQ(Statistics()[3], "***");
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(Selection, WhileAManualPlayWaitsClicksAndTabsChangeNothing) {
    Open(kGames);
    Click(0);
    view->m_isPlaying = 1;
    Click(4);
    Click(0);
    ClickTab(3);
    EXPECT_EQ(view->plays, 0);
    EXPECT_EQ(doc->m_nCurSlot, 0);
    EXPECT_EQ(doc->m_nCurGroup, 0);
    EXPECT_EQ(view->m_groupTab->GetCurSel(), 0) << "the tab shows the group in play";
    EXPECT_EQ(CheckedButton(), 0);
    view->m_isPlaying = 0;
}

}  // namespace
}  // namespace tovi::test
