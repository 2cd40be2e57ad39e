#pragma once
// The launcher's commands as named actions, made once and shown wherever the command is offered:
// the menu bar, the game menu of a right click on a game button and the group menu of a right
// click on the tabs show the same actions, so a command reads and is enabled alike everywhere.
// No action has a shortcut key: the menus' mnemonics, and the keys the form takes (Delete, F1),
// are all the keyboard has. Each action's object name says its command ("play", "newGroup",
// ...). The menus show an action's tip only when it has one of its own: a command a play holds
// back says so.

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tovi {

class LauncherActions : public QObject {
public:
    // The context menus are the window's.
    explicit LauncherActions(QWidget* window);

    QAction* ExitAction() const { return exit_; }
    QAction* NewGroupAction() const { return newGroup_; }
    QAction* RenameGroupAction() const { return renameGroup_; }
    QAction* LoadGroupAction() const { return loadGroup_; }
    QAction* PlayAction() const { return play_; }
    QAction* RegisterAction() const { return register_; }
    QAction* InitialiseAction() const { return initialise_; }
    QAction* CutAction() const { return cut_; }
    QAction* PasteAction() const { return paste_; }
    QAction* DeleteAction() const { return delete_; }
    QAction* InstallSupportAction() const { return installSupport_; }
    QAction* PlayChartsAction() const { return playCharts_; }
    QAction* AboutAction() const { return about_; }
    QAction* HelpAction() const { return help_; }

    // ファイル, グループ, ゲーム, オプション and ヘルプ, in this order.
    void FillMenuBar(QMenuBar& bar) const;
    // The game menu and the group menu, as their menus in the menu bar hold them.
    QMenu* GameMenu() const { return gameMenu_; }
    QMenu* GroupMenu() const { return groupMenu_; }

private:
    QAction* Make(const char* text, const char* name);
    void FillGroupMenu(QMenu& menu) const;
    void FillGameMenu(QMenu& menu) const;

    QAction* exit_;
    QAction* newGroup_;
    QAction* renameGroup_;
    QAction* loadGroup_;
    QAction* play_;
    QAction* register_;
    QAction* initialise_;
    QAction* cut_;
    QAction* paste_;
    QAction* delete_;
    QAction* installSupport_;
    QAction* playCharts_;
    QAction* about_;
    QAction* help_;
    QMenu* gameMenu_;
    QMenu* groupMenu_;
};

}  // namespace tovi
