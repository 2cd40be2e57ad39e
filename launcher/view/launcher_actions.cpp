/*
 * Creates one action per command and puts the same pointers into the two context menus and, on
 * request, into a menu bar. Both places are filled by the same two functions, so a change of items
 * or order there shows in both. The actions do nothing by themselves: whoever takes one connects
 * its signal.
 */
#include "launcher_actions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tovi {

// Make can run in this initialiser list because it needs only the QObject base, which is built
// before the members.
LauncherActions::LauncherActions(QWidget* window)
    : QObject(window),
      exit_(Make("Ｔｏｖｉの終了(&X)", "exit")),
      newGroup_(Make("新規グループ(&N)", "newGroup")),
      renameGroup_(Make("グループ名変更(&R)", "renameGroup")),
      loadGroup_(Make("グループ読み込み(&L)", "loadGroup")),
      play_(Make("プレイする(&P)", "play")),
      register_(Make("登録する(&R)", "register")),
      initialise_(Make("初期化する(&I)", "initialise")),
      cut_(Make("切り取り(&C)", "cut")),
      paste_(Make("貼り付け(&P)", "paste")),
      delete_(Make("削除する(&D)", "delete")),
      installSupport_(Make("インストール支援(&I)", "installSupport")),
      playCharts_(Make("プレイ記録のグラフ(&G)...", "playCharts")),
      about_(Make("Tovi のﾊﾞｰｼﾞｮﾝ情報(&A)...", "about")),
      help_(Make("Tovi のﾍﾙﾌﾟ(&H)", "help")),
      gameMenu_(new QMenu(window)),
      groupMenu_(new QMenu(window)) {
    gameMenu_->setObjectName(QStringLiteral("gameMenu"));
    FillGameMenu(*gameMenu_);
    groupMenu_->setObjectName(QStringLiteral("groupMenu"));
    FillGroupMenu(*groupMenu_);
}

QAction* LauncherActions::Make(const char* text, const char* name) {
    // This object owns the action. Adding it to a menu passes no ownership, which is what lets
    // several menus hold it.
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void LauncherActions::FillGroupMenu(QMenu& menu) const {
    menu.addActions({newGroup_, renameGroup_, loadGroup_});
    // Qt menus show no action tips unless told to, and each menu has its own setting, so it is
    // made here for every menu filled.
    menu.setToolTipsVisible(true);
}

void LauncherActions::FillGameMenu(QMenu& menu) const {
    menu.addAction(play_);
    menu.addSeparator();
    menu.addActions({register_, initialise_});
    menu.addSeparator();
    menu.addActions({cut_, paste_});
    menu.addSeparator();
    menu.addAction(delete_);
    menu.setToolTipsVisible(true);
}

void LauncherActions::FillMenuBar(QMenuBar& bar) const {
    QMenu* file = bar.addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(exit_);
    file->setToolTipsVisible(true);
    // The bar gets a new menu with the shared actions rather than the context menu itself. A
    // second call on the same bar would append all the menus again.
    FillGroupMenu(*bar.addMenu(QStringLiteral("グループ(&G)")));
    FillGameMenu(*bar.addMenu(QStringLiteral("ゲーム(&G)")));
    bar.addMenu(QStringLiteral("オプション(O)"))->addActions({installSupport_, playCharts_});
    QMenu* help = bar.addMenu(QStringLiteral("ヘルプ(&H)"));
    help->addActions({about_, help_});
}

}  // namespace tovi
