// The main window: its size and window flags, the menu bar, and that no key reaches a command.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "launcher/view/game_button.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

// Checks the main window's frame, its menu bar and how commands are reached. ViewHarness supplies
// the window and the lookups by name; a test first calls Open(), or WriteCatalogue() and then
// Build() where it shows the window itself, before it touches the window or the form. Menu items
// are compared as QAction pointers, so the bar and the context menus must share one action per
// command, not merely equal texts.
class MainWindow : public ViewHarness {};

TEST_F(MainWindow, IsCreatedAt750By410FixedWithMinimiseButNoMaximise) {
    WriteCatalogue(folder, {});
    Build();
    // Equal minimum and maximum sizes are how Qt holds a window at a fixed size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the frame must not be resizable";
    Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Made at 750 × 410, then shrunk to the form.
    QSize inCreatedFrame = window->ClientSizeFor(LauncherWindow::kCreateSize);
    // boundedTo() takes the smaller of each dimension and expandedTo() the larger. Their order
    // matters: the form's size can shrink the client area, but kMinClient has the last word.
    // FrameSizeFor() then turns the client size back into a window size.
    EXPECT_EQ(window->size(),
              window->FrameSizeFor(
                  inCreatedFrame.boundedTo(form->FormSize()).expandedTo(LauncherForm::kMinClient)));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->showMinimized();
    EXPECT_TRUE(window->isMinimized());
}

// The menus as the user reads them; "-" stands for a separator. Each item is the named action
// the context menus show too.
TEST_F(MainWindow, MenuHasEveryMenuItemMnemonicAndSeparatorInOrder) {
    // Each item pairs its text with the name that Action() looks up. A separator has an empty
    // name, and the loop moves on before using it.
    const std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> expected = {
        {"ファイル(&F)", {{"Ｔｏｖｉの終了(&X)", "exit"}}},
        {"グループ(&G)",
         {{"新規グループ(&N)", "newGroup"},
          {"グループ名変更(&R)", "renameGroup"},
          {"グループ読み込み(&L)", "loadGroup"}}},
        {"ゲーム(&G)",
         {{"プレイする(&P)", "play"},
          {"-", ""},
          {"登録する(&R)", "register"},
          {"初期化する(&I)", "initialise"},
          {"-", ""},
          {"切り取り(&C)", "cut"},
          {"貼り付け(&P)", "paste"},
          {"-", ""},
          {"削除する(&D)", "delete"}}},
        {"オプション(O)",
         {{"インストール支援(&I)", "installSupport"}, {"プレイ記録のグラフ(&G)...", "playCharts"}}},
        {"ヘルプ(&H)", {{"Tovi のﾊﾞｰｼﾞｮﾝ情報(&A)...", "about"}, {"Tovi のﾍﾙﾌﾟ(&H)", "help"}}},
    };
    Open();
    QList<QAction*> menus = window->menuBar()->actions();
    // A wrong count ends the test here, because the loop indexes the menus by the expected table.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE(expected[p].first.toStdString());
        EXPECT_EQ(menus[static_cast<int>(p)]->text(), expected[p].first);
        QList<QAction*> items = menus[static_cast<int>(p)]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[p].second.size()));
        for (int i = 0; i < items.size(); ++i) {
            const auto& [text, name] = expected[p].second[static_cast<std::size_t>(i)];
            QAction* item = items[i];
            if (text == "-") {
                EXPECT_TRUE(item->isSeparator()) << "item " << i;
                continue;
            }
            EXPECT_EQ(item->text(), text);
            // Compares pointers: an item with the right text but an action of its own would fail.
            EXPECT_EQ(item, Action(name.toLatin1().constData()));
            EXPECT_TRUE(item->shortcut().isEmpty()) << text.toStdString();
        }
    }
    // The context menus are the game and group menus again, with the same actions.
    EXPECT_EQ(window->findChild<QMenu*>("gameMenu")->actions().size(),
              BarMenu("ゲーム(&G)")->actions().size());
    // Both bar titles share the mnemonic G, so BarMenu() is given the full text. Commands must be
    // the same objects in both menus, while separators need only stand at the same places.
    for (const char* name : {"gameMenu", "groupMenu"}) {
        QMenu* menu = window->findChild<QMenu*>(name);
        QMenu* bar = BarMenu(std::string(name) == "gameMenu" ? "ゲーム(&G)" : "グループ(&G)");
        ASSERT_EQ(menu->actions().size(), bar->actions().size()) << name;
        for (int i = 0; i < menu->actions().size(); ++i) {
            if (bar->actions()[i]->isSeparator())
                EXPECT_TRUE(menu->actions()[i]->isSeparator());
            else
                EXPECT_EQ(menu->actions()[i], bar->actions()[i]) << name << " item " << i;
        }
    }
}

class FrameKeys : public ViewHarness {};

TEST_F(FrameKeys, NoStockAcceleratorReachesAnyCommand) {
    Open({{0, 0, "ゲーム", "", {60}}});
    Click(1);  // a slot chosen: the slot commands are available
    int triggered = 0;
    // Counts triggers from the window's actions together, so the test need not know which command
    // a key might reach.
    for (QAction* action : window->findChildren<QAction*>())
        QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
    window->activateWindow();
    Button(0)->setFocus();
    // Plain Delete and F1 do run commands from the form and are left out of this list.
    // Shift+Delete is in it, so the form has to tell the modified key from the plain one.
    const std::vector<QKeyCombination> stock = {
        Qt::CTRL | Qt::Key_N,        Qt::CTRL | Qt::Key_O,      Qt::CTRL | Qt::Key_S,
        Qt::CTRL | Qt::Key_P,        Qt::CTRL | Qt::Key_Z,      Qt::CTRL | Qt::Key_X,
        Qt::CTRL | Qt::Key_C,        Qt::CTRL | Qt::Key_V,      Qt::ALT | Qt::Key_Backspace,
        Qt::SHIFT | Qt::Key_Delete,  Qt::CTRL | Qt::Key_Insert, Qt::SHIFT | Qt::Key_Insert,
        QKeyCombination(Qt::Key_F6), Qt::SHIFT | Qt::Key_F6};
    for (QKeyCombination key : stock) {
        // Each key goes to the window and to the focused button, since a child widget may take a
        // key before its window sees it.
        QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
        QTest::keyClick(Button(0), key.key(), key.keyboardModifiers());
    }
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(PlaysAsked(), 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FrameKeys, ThePlayItemReachesThePlayCommandOnceAGameIsChosen) {
    Open();
    Action("play")->trigger();
    EXPECT_EQ(PlaysAsked(), 0) << "no game chosen yet";
    // This click only chooses the slot, so the one play counted below comes from the second
    // trigger.
    Click(0);
    Action("play")->trigger();
    EXPECT_EQ(PlaysAsked(), 1);
}

}  // namespace
}  // namespace tovi::test
