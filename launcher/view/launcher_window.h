#pragma once
// The launcher's main window: a fixed-size frame with the menu bar, the form inside a sunken
// edge, the named actions of the commands and the command families they run. A command flows
// from its action (a menu item, a context menu's item, a second click on the chosen game) to its
// family, which changes the document and asks the form to show the change; each action's rule
// then says whether it is enabled, whenever the state it reads changes and before any menu shows.

#include <QMainWindow>
#include <memory>

#include "catalogue_played_games.h"
#include "group_commands.h"
#include "install_and_help.h"
#include "register_command.h"
#include "slot_commands.h"

namespace tovi {

class Document;
class GamePlay;
class LauncherActions;
class LauncherForm;
class PlayChartsOnDemand;
class PlayCommands;
struct DialogServices;
struct PlayServices;

class LauncherWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize kCreateSize{750, 410};
    enum class Fit { Exactly, ShrinkOnly };

    // Without play services the window shows the catalogue but starts no game, registers none (a
    // program is checked the way a play starts it) and installs nothing; without dialog services
    // its registration, group, install and help commands do nothing.
    explicit LauncherWindow(Document& document, PlayServices* play = nullptr,
                            DialogServices* dialogs = nullptr);
    ~LauncherWindow() override;

    // Once the window shows: a play the last run left in progress is recorded, told, or taken up.
    void TakeUpLastPlay();
    // From a successful start of a game until its play is recorded: the launcher cannot end.
    bool PlayInProgress() const;
    // The desktop session ends: the frame closes the way the user closes it, but asks nothing.
    // A game on the clipboard is put back first, or noted for the next start where no place is
    // free, also when a play keeps the frame open. False when the frame stays open.
    bool CloseAtSessionEnd();

    // Fits the frame so that its client area shows the form: exactly, or only ever smaller;
    // never below the form's controls.
    void FitToForm(Fit fit);
    // The client area in a frame of the given outer size, and the reverse.
    QSize ClientSizeFor(const QSize& frame) const;
    QSize FrameSizeFor(const QSize& client) const;

signals:
    // The frame has been closed and the launcher is ending.
    void closed();
    // The window has been painted on the screen for the first time, and the launcher is idle.
    void firstShown();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectActions();
    void UpdateActions();
    void ShowGameMenu(const QPoint& at);
    void ShowGroupMenu();
    void FollowWithCharts();
    void FitAfterPlay();
    int EdgeWidth() const;
    // What the first look at the window does not need, done once it is on the screen.
    void OnFirstShown();

    Document& document_;
    std::unique_ptr<GamePlay> game_;
    LauncherForm* form_;
    LauncherActions* actions_;
    std::unique_ptr<PlayCommands> play_;
    SlotCommands slots_;
    GroupCommands groups_;
    RegisterCommand register_;
    InstallAndHelp installAndHelp_;
    CataloguePlayedGames playedGames_;
    // The play-time window, made when first opened; none without dialog services.
    std::unique_ptr<PlayChartsOnDemand> charts_;
    bool painted_ = false;  // the window has been painted once
    bool sessionEnding_ = false;
};

}  // namespace tovi
