// Which menu items are available before the first click, after it, with the clipboard full,
// during a manual play and during an Auto-mode wait, and that nothing acts during the wait.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

class MenuRules : public CommandHarness {};

constexpr const char* kPlayingTip = "ゲームをプレイ中です．";

const char* const kStillPlaying = "ゲームがまだ実行中です．\nゲームを終了してから閉じてください．";

TEST_F(MenuRules, SlotCommandsWaitForTheFirstClickCutAndPasteFollowTheClipboard) {
    WriteGame("exit 0");
    Open({{0, 0, "ゲームA", "", {60}}});
    // Opened from the menu bar by a click, as the user does.
    QAction* game = BarMenu("ゲーム(&G)")->menuAction();
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, {},
                      window->menuBar()->actionGeometry(game).center());
    EXPECT_TRUE(BarMenu("ゲーム(&G)")->isVisible());
    BarMenu("ゲーム(&G)")->hide();
    EXPECT_FALSE(Action("play")->isEnabled());
    // Cut and paste wait for the first click too: until then no slot is shown as chosen.
    EXPECT_EQ(MenuBar(), "exit new rename load");
    EXPECT_FALSE(Choose("cut"));
    EXPECT_EQ(doc->Clipboard().Full(), false);

    Click(0);
    EXPECT_EQ(MenuBar(), "exit new rename load play register init cut delete");
    EXPECT_TRUE(Choose("cut"));
    EXPECT_EQ(doc->Clipboard().Full(), true);
    EXPECT_EQ(Title(0)->text(), "");
    EXPECT_EQ(MenuBar(), "exit new rename load play register init paste delete");

    Click(3);
    EXPECT_TRUE(Choose("paste"));
    EXPECT_EQ(Title(3)->text(), "ゲームA");
    EXPECT_EQ(MenuBar(), "exit new rename load play register init cut delete");
}

TEST_F(MenuRules, DuringAManualPlayTheSlotCommandsAndExitAreGray) {
    WriteGame("exit 0");
    Open({{0, 0, "ゲームA", "", {60}}});
    Slot(0, 0).SetMode(PlayMode::Manual);
    Click(0);
    bool seen = false;
    During(
        [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(StyleOf(0), TitleField::Style::Playing);
            EXPECT_EQ(MenuBar(), "new rename load");
            // Closing is refused too, and says why.
            EXPECT_FALSE(window->close());
            EXPECT_EQ(env.prompter.Take(),
                      std::vector<std::string>{
                          "ゲームがまだ実行中です．\nゲームを終了してから閉じてください．"});
            dialog->findChild<QPushButton*>()->click();
        },
        seen);
    Click(0);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(window->PlayInProgress());
    EXPECT_EQ(StyleOf(0), TitleField::Style::Chosen);
    EXPECT_EQ(MenuBar(), "exit new rename load play register init cut delete");
}

// While an Auto-mode play waits the window is live: every way to change a slot, switch the
// group, start another play or end the launcher is gray or refuses, and closing says why.
TEST_F(MenuRules, DuringAnAutoWaitNothingActsAndClosingIsRefusedWithAMessage) {
    WriteGame("sleep 1");
    Open({{0, 0, "ゲームA", "", {60}}, {0, 4, "ゲームB", "", {30}}, {3, 0, "ゲームC", "", {}}});
    Click(0);
    bool seen = false, stillWaiting = false;
    During(
        [&] {
            ASSERT_TRUE(window->PlayInProgress());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(MenuBar(), "");
            // The game waited for shows in the playing colours, as in manual mode.
            EXPECT_EQ(StyleOf(0), TitleField::Style::Playing);
            // What is refused says why when pointed at: the game buttons, the tabs, the
            // commands in the menus.
            EXPECT_EQ(TipAt(Button(4), QPoint(5, 5)), kPlayingTip);
            EXPECT_EQ(TipAt(Button(0), QPoint(5, 5)), kPlayingTip);
            EXPECT_EQ(TipAt(TabBar(), TabBar()->tabRect(3).center()), kPlayingTip);
            QMenu* gameMenu = BarMenu("ゲーム(&G)");
            gameMenu->popup(window->mapToGlobal(QPoint(10, 10)));
            EXPECT_EQ(TipAt(gameMenu, gameMenu->actionGeometry(Action("delete")).center()),
                      kPlayingTip);
            gameMenu->hide();

            Click(4);  // neither selects nor plays
            Click(0);
            ClickTab(3);
            EXPECT_EQ(form->ChosenSlot(), 0);
            EXPECT_EQ(CheckedButton(), 0);
            EXPECT_EQ(form->ChosenGroup(), 0);
            EXPECT_EQ(Tabs()->CurrentIndex(), 0);

            // Triggered anyway, the actions do nothing: no question, nothing changed.
            for (const char* action : {"play", "initialise", "delete", "cut", "register"})
                Action(action)->trigger();
            EXPECT_TRUE(env.prompter.Take().empty());
            EXPECT_EQ(doc->Clipboard().Full(), false);
            EXPECT_EQ(Title(0)->text(), "ゲームA");

            // The context menus show every item gray, by the same rules.
            bool popupSeen = false;
            WhenPopup([](QMenu& m) { EXPECT_EQ(EnabledItems(m), ""); }, popupSeen);
            RightClick(Button(4), QPoint(5, 5));
            EXPECT_TRUE(popupSeen);
            WhenPopup([](QMenu& m) { EXPECT_EQ(EnabledItems(m), ""); }, popupSeen);
            RightClick(TabBar(), TabBar()->tabRect(3).center());
            EXPECT_TRUE(popupSeen);
            // A right click chooses no other game or group while the play holds the choice.
            EXPECT_EQ(form->ChosenSlot(), 0);
            EXPECT_EQ(form->ChosenGroup(), 0);
            EXPECT_EQ(Tabs()->CurrentIndex(), 0);

            // The exit item is gray, and triggered anyway does nothing; closing says why not.
            Action("exit")->trigger();
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(window->close());
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{kStillPlaying});
            env.clock.Set(2024, 5, 1, 10, 0, 7);
            stillWaiting = window->PlayInProgress();
        },
        seen);
    env.clock.Set(2024, 5, 1, 10, 0, 0);
    Click(0);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(stillWaiting) << "the checks ran while the game was still running";
    EXPECT_EQ(Runs(), 1) << "no second play started";

    // The game has ended: the play is shown and everything works again, without a word.
    EXPECT_FALSE(window->PlayInProgress());
    EXPECT_EQ(StyleOf(0), TitleField::Style::Chosen);
    EXPECT_EQ(TipAt(Button(4), QPoint(5, 5)), "");
    EXPECT_EQ(TipAt(TabBar(), TabBar()->tabRect(3).center()), "");
    QMenu* gameMenu = BarMenu("ゲーム(&G)");
    gameMenu->popup(window->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(TipAt(gameMenu, gameMenu->actionGeometry(Action("delete")).center()), "");
    gameMenu->hide();
    EXPECT_EQ(Statistics(), QStringList({"  0:00:07", "  0:01:07", "  0:00:33", "  2"}));
    EXPECT_EQ(MenuBar(), "exit new rename load play register init cut delete");
    ClickTab(3);
    EXPECT_EQ(form->ChosenGroup(), 3);
    EXPECT_TRUE(window->close());
}

}  // namespace
}  // namespace tovi::test
