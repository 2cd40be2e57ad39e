// Moving the checked button or the tab by keyboard selects the slot or group as a click does,
// so what is shown is always what the commands act on.

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

class Keyboard : public ViewHarness {};

const std::vector<FixtureGame> kGames = {
    {0, 0, "ゲームA", "", {60}},
    {0, 4, "ゲームB", "", {120, 30}},
    {3, 7, "ゲームC", "", {3600}},
};

TEST_F(Keyboard, KeyboardMovesSelectTheSlotAndTheGroupAsClicksDo) {
    Open(kGames);
    Click(0);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Button(0)->setFocus();
    QTest::keyClick(Button(0), Qt::Key_Down);                     // 0 -> 3
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // 3 -> 4
    EXPECT_EQ(CheckedButton(), 4);
    EXPECT_EQ(form->ChosenSlot(), 4);
    EXPECT_EQ(StyleOf(4), TitleField::Style::Chosen);
    EXPECT_EQ(SelectedFields(), 1);
    EXPECT_EQ(Statistics()[3], "  2");
    EXPECT_EQ(PlaysAsked(), 0);

    QTabBar* bar = TabBar();
    bar->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(form->ChosenGroup(), 3);
    EXPECT_EQ(form->ChosenSlot(), 4);
    EXPECT_EQ(Title(7)->text(), "ゲームC");
    EXPECT_EQ(Statistics()[3], "***");
    // Ctrl+Tab steps on, Ctrl+Shift+Tab back, round the ends.
    QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->ChosenGroup(), 4);
    for (int i = 0; i < 5; ++i) QTest::keyClick(bar, Qt::Key_Backtab, Qt::ControlModifier);
    EXPECT_EQ(form->ChosenGroup(), 7);
    QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->ChosenGroup(), 0);
}

TEST_F(Keyboard, KeyboardBeforeAnyClickSelectsTooSoTheDisplayMatchesTheCommands) {
    Open(kGames);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Button(4)->setFocus();
    QTest::keyClick(Button(4), Qt::Key_Space);
    EXPECT_TRUE(form->SlotChosen());
    EXPECT_EQ(form->ChosenSlot(), 4);
    EXPECT_EQ(StyleOf(4), TitleField::Style::Chosen);
    EXPECT_EQ(Statistics()[3], "  2");
}

}  // namespace
}  // namespace tovi::test
