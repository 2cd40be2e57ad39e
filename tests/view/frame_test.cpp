// The main frame: its size and window flags, the main menu, and that no key reaches a command.

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include "launcher/res/command_ids.h"
#include "launcher/shell/main_frame.h"
#include "launcher/view/game_button.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

TEST(MainFrame, IsCreatedAt750By410FixedWithMinimiseButNoMaximise) {
    MainFrame frame;
    EXPECT_EQ(frame.size(), QSize(750, 410));
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize()) << "the frame must not be resizable";
    Qt::WindowFlags flags = frame.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.showMinimized();
    EXPECT_TRUE(frame.isMinimized());
}

TEST(MainFrame, MenuHasEveryPopupItemMnemonicAndSeparatorInOrder) {
    // "-" stands for a separator; the number is the command id.
    const std::vector<std::pair<QString, std::vector<std::pair<QString, int>>>> expected = {
        {"ファイル(&F)", {{"Ｔｏｖｉの終了(&X)", 57665}}},
        {"グループ(&G)",
         {{"新規グループ(&N)", 32785},
          {"グループ名変更(&R)", 32786},
          {"グループ読み込み(&L)", 32787}}},
        {"ゲーム(&G)",
         {{"プレイする(&P)", 32771},
          {"-", 0},
          {"登録する(&R)", 32774},
          {"初期化する(&I)", 32775},
          {"-", 0},
          {"切り取り(&C)", 32788},
          {"貼り付け(&P)", 32789},
          {"-", 0},
          {"削除する(&D)", 32776}}},
        {"オプション(O)", {{"インストール支援(&I)", 32790}}},
        {"ヘルプ(&H)", {{"Tovi のﾊﾞｰｼﾞｮﾝ情報(&A)...", 57664}, {"Tovi のﾍﾙﾌﾟ(&H)", 57670}}},
    };
    MainFrame frame;
    QList<QAction*> popups = frame.menuBar()->actions();
    ASSERT_EQ(popups.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE(expected[p].first.toStdString());
        EXPECT_EQ(popups[static_cast<int>(p)]->text(), expected[p].first);
        EXPECT_EQ(frame.GetSubMenu(static_cast<int>(p)), popups[static_cast<int>(p)]->menu());
        QList<QAction*> items = popups[static_cast<int>(p)]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[p].second.size()));
        for (int i = 0; i < items.size(); ++i) {
            const auto& [text, id] = expected[p].second[static_cast<std::size_t>(i)];
            QAction* item = items[i];
            if (text == "-") {
                EXPECT_TRUE(item->isSeparator()) << "item " << i;
                continue;
            }
            EXPECT_EQ(item->text(), text);
            EXPECT_EQ(item->data().toInt(), id);
            EXPECT_TRUE(item->shortcut().isEmpty()) << text.toStdString();
        }
    }
    EXPECT_EQ(frame.GetSubMenu(res::kGroupPopup)->actions()[0]->data().toInt(), res::ID_GROUP_NEW);
    EXPECT_EQ(frame.GetSubMenu(res::kGamePopup)->actions()[0]->data().toInt(), res::ID_GAME_PLAY);
}

class FrameKeys : public ViewHarness {};

TEST_F(FrameKeys, NoStockAcceleratorReachesAnyCommand) {
    Open({{0, 0, "ゲーム", "", {60}}});
    Click(1);  // a slot chosen: the slot commands are available
    std::vector<int> routed;
    QObject::connect(frame.get(), &MainFrame::commandRouted, [&](int id) { routed.push_back(id); });
    frame->activateWindow();
    view->GameButtonAt(0)->setFocus();
    const std::vector<QKeyCombination> stock = {
        Qt::CTRL | Qt::Key_N,        Qt::CTRL | Qt::Key_O,      Qt::CTRL | Qt::Key_S,
        Qt::CTRL | Qt::Key_P,        Qt::CTRL | Qt::Key_Z,      Qt::CTRL | Qt::Key_X,
        Qt::CTRL | Qt::Key_C,        Qt::CTRL | Qt::Key_V,      Qt::ALT | Qt::Key_Backspace,
        Qt::SHIFT | Qt::Key_Delete,  Qt::CTRL | Qt::Key_Insert, Qt::SHIFT | Qt::Key_Insert,
        QKeyCombination(Qt::Key_F6), Qt::SHIFT | Qt::Key_F6};
    for (QKeyCombination key : stock) {
        QTest::keyClick(frame.get(), key.key(), key.keyboardModifiers());
        QTest::keyClick(view->GameButtonAt(0), key.key(), key.keyboardModifiers());
    }
    EXPECT_TRUE(routed.empty());
    EXPECT_EQ(view->Plays(), 0);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(FrameKeys, MenuCommandsAreRoutedByIdAndPlayReachesTheView) {
    Open();
    std::vector<int> routed;
    QObject::connect(frame.get(), &MainFrame::commandRouted, [&](int id) { routed.push_back(id); });
    frame->FindCommand(res::ID_GAME_PLAY)->trigger();
    EXPECT_EQ(routed, std::vector<int>{res::ID_GAME_PLAY});
    EXPECT_EQ(view->Plays(), 1);
}

}  // namespace
}  // namespace tovi::test
