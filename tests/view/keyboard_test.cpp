// The keyboard: moving the checked button or the tab selects the slot or group as a click does,
// so what is shown is always what the commands act on; Space or Enter on a game button acts as a
// click; Delete and F1 run delete and help from the form; the menus keep their texts, and the
// two that share Alt+G take turns.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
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

TEST_F(Keyboard, SpaceOrEnterOnAGameButtonChoosesItThenPlaysIt) {
    Open(kGames);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    int plays = 0;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        // Moved by the arrows onto a game, the choice goes with the focus: a press plays it.
        Button(2)->setFocus();
        QTest::keyClick(Button(2), Qt::Key_Left);
        EXPECT_EQ(form->ChosenSlot(), 1);
        EXPECT_EQ(PlaysAsked(), plays);
        QTest::keyClick(Button(1), key);
        EXPECT_EQ(PlaysAsked(), ++plays);
        // Focused without being chosen (the Tab key, a click elsewhere): the first press
        // chooses, the next plays.
        Button(4)->setFocus();
        QTest::keyClick(Button(4), key);
        EXPECT_EQ(form->ChosenSlot(), 4);
        EXPECT_EQ(CheckedButton(), 4);
        EXPECT_EQ(PlaysAsked(), plays) << "the first press chooses";
        QTest::keyClick(Button(4), key);
        EXPECT_EQ(PlaysAsked(), ++plays) << "on the chosen game it plays";
    }
}

TEST_F(Keyboard, TheFocusedGameButtonShowsAFocusMark) {
    Open(kGames);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Button(7)->setFocus();
    QImage focused = Button(7)->grab().toImage();
    Button(8)->setFocus();
    ASSERT_FALSE(Button(7)->hasFocus());
    QImage unfocused = Button(7)->grab().toImage();
    EXPECT_NE(focused, unfocused);
    EXPECT_EQ(unfocused, Button(6)->grab().toImage()) << "only the focused button is marked";
}

TEST_F(Keyboard, DeleteAndF1OnTheFormRunDeleteAndHelpAndTheMenusKeepTheirTexts) {
    Open(kGames);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    int helps = 0;
    QObject::connect(Action("help"), &QAction::triggered, [&helps] { ++helps; });
    Button(4)->setFocus();
    QTest::keyClick(Button(4), Qt::Key_Delete);
    EXPECT_TRUE(env.prompter.Take().empty()) << "no game is chosen yet: delete waits";
    QTest::keyClick(Button(4), Qt::Key_Space);
    env.prompter.Answer({false});
    QTest::keyClick(Button(4), Qt::Key_Delete);
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{"【 ゲームB 】 を削除してよろしいですか？"});
    EXPECT_EQ(Title(4)->text(), "ゲームB");
    // From the tabs too.
    TabBar()->setFocus();
    QTest::keyClick(TabBar(), Qt::Key_F1);
    EXPECT_EQ(helps, 1);
    for (const char* name : {"delete", "help"}) {
        EXPECT_TRUE(Action(name)->shortcut().isEmpty()) << name;
    }
    EXPECT_EQ(Action("delete")->text(), "削除する(&D)");
    EXPECT_EQ(Action("help")->text(), "Tovi のﾍﾙﾌﾟ(&H)");
}

// "グループ(&G)" and "ゲーム(&G)" share their mnemonic: Alt+G opens the first, the next Alt+G the
// second, then the first again.
TEST_F(Keyboard, AltGOpensTheGroupMenuAndTheGameMenuInTurn) {
    Open(kGames);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    std::vector<std::string> opened;
    for (int i = 0; i < 4; ++i) {
        QWidget* target = QApplication::activePopupWidget();
        QTest::keyClick(target ? target : QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        opened.push_back(popup ? popup->title().toStdString() : "none");
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"グループ(&G)", "ゲーム(&G)", "グループ(&G)",
                                                "ゲーム(&G)"}));
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace
}  // namespace tovi::test
