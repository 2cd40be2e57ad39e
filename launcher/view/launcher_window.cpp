#include "launcher_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "dialog_services.h"
#include "launcher/catalogue/document.h"
#include "launcher/charts/play_charts_on_demand.h"
#include "launcher/play/game_play.h"
#include "launcher_actions.h"
#include "launcher_form.h"
#include "play_commands.h"

namespace tovi {
namespace {
std::unique_ptr<GamePlay> MakeGamePlay(Document& document, PlayServices* play) {
    if (!play) return nullptr;
    return std::make_unique<GamePlay>(*play, document.Catalogue().ProgramFolder() + kJournalName);
}

// The form inside a sunken edge.
QFrame* Edged(QWidget* form) {
    auto* edge = new QFrame;
    edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edge->setLineWidth(2);
    auto* layout = new QVBoxLayout(edge);
    // The layout already keeps inside the edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(form);
    return edge;
}
}  // namespace

LauncherWindow::LauncherWindow(Document& document, PlayServices* play, DialogServices* dialogs)
    : document_(document),
      game_(MakeGamePlay(document, play)),
      form_(new LauncherForm(document.Catalogue())),
      actions_(new LauncherActions(this)),
      play_(std::make_unique<PlayCommands>(document, *form_, game_.get())),
      slots_(document, *form_),
      groups_(document, *form_, dialogs ? &dialogs->chooser : nullptr),
      register_(document, *form_, play ? &play->programs : nullptr, dialogs),
      installAndHelp_(document.Catalogue(), *this, play, dialogs),
      playedGames_(document.Catalogue()) {
    // A caption, a system menu and a minimise box; no maximise box and no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kCreateSize);
    actions_->FillMenuBar(*menuBar());
    setCentralWidget(Edged(form_));
    if (dialogs)
        charts_ = std::make_unique<PlayChartsOnDemand>(playedGames_, document.Catalogue().Env(),
                                                       dialogs->chooser, this);
    ConnectActions();
    UpdateActions();
    FitToForm(Fit::ShrinkOnly);
}

LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::ConnectActions() {
    // Each command, then the rules: what it changed may enable or disable others; an open
    // play-time window shows what it changed.
    auto run = [this](QAction* action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] {
            command();
            if (charts_) charts_->Refresh();
            UpdateActions();
        });
    };
    run(actions_->ExitAction(), [this] { close(); });
    run(actions_->NewGroupAction(), [this] { groups_.NewGroup(); });
    run(actions_->RenameGroupAction(), [this] { groups_.RenameGroup(); });
    run(actions_->LoadGroupAction(), [this] { groups_.LoadGroup(); });
    run(actions_->PlayAction(), [this] { play_->Play(); });
    run(actions_->RegisterAction(), [this] { register_.Register(); });
    run(actions_->InitialiseAction(), [this] { slots_.Initialise(); });
    run(actions_->CutAction(), [this] { slots_.Cut(); });
    run(actions_->PasteAction(), [this] { slots_.Paste(); });
    run(actions_->DeleteAction(), [this] { slots_.Delete(); });
    run(actions_->InstallSupportAction(), [this] { installAndHelp_.InstallFromDisc(); });
    run(actions_->AboutAction(), [this] { installAndHelp_.ShowAbout(); });
    run(actions_->HelpAction(), [this] { installAndHelp_.ShowHelp(); });
    run(actions_->PlayChartsAction(), [this] {
        if (charts_) charts_->Open(form_->ChosenGroup(), form_->ChosenSlot());
    });

    for (QAction* popup : menuBar()->actions())
        connect(popup->menu(), &QMenu::aboutToShow, this, &LauncherWindow::UpdateActions);
    for (QMenu* menu : {actions_->GameMenu(), actions_->GroupMenu()})
        connect(menu, &QMenu::aboutToShow, this, &LauncherWindow::UpdateActions);

    // A second click on the chosen game plays it as the play command does; Delete and F1 on
    // the form run delete and help, each by its rule.
    connect(form_, &LauncherForm::playRequested, actions_->PlayAction(), &QAction::trigger);
    auto byKey = [this](QAction* action) {
        return [this, action] {
            UpdateActions();
            action->trigger();
        };
    };
    connect(form_, &LauncherForm::deleteRequested, this, byKey(actions_->DeleteAction()));
    connect(form_, &LauncherForm::helpRequested, this, byKey(actions_->HelpAction()));
    connect(form_, &LauncherForm::gameMenuRequested, this,
            [this](int, const QPoint& at) { ShowGameMenu(at); });
    connect(form_, &LauncherForm::groupMenuRequested, this, &LauncherWindow::ShowGroupMenu);
    connect(form_, &LauncherForm::choiceChanged, this, [this] {
        FollowWithCharts();
        UpdateActions();
    });
    connect(play_.get(), &PlayCommands::started, this, [this] {
        // A play taken up after a crash shows its group and slot as it starts.
        FollowWithCharts();
        if (charts_) charts_->PlayStarted();
        UpdateActions();
    });
    connect(play_.get(), &PlayCommands::ended, this, [this] {
        if (charts_) charts_->PlayRecorded();
        FitAfterPlay();
        UpdateActions();
    });
}

// One rule per action. Install support, the about box and help have none: they are always
// offered.
void LauncherWindow::UpdateActions() {
    bool playing = play_->InProgress();
    bool autoWait = play_->InAutoWait();
    bool full = document_.Clipboard().Full();
    // The slot commands: not before a game has been chosen, not during a play.
    bool slotCommands = form_->SlotChosen() && !playing;
    for (QAction* action : {actions_->PlayAction(), actions_->RegisterAction(),
                            actions_->InitialiseAction(), actions_->DeleteAction()})
        action->setEnabled(slotCommands);
    // Cut and paste too, and they follow the clipboard: at most one of them is offered.
    actions_->CutAction()->setEnabled(slotCommands && !full);
    actions_->PasteAction()->setEnabled(slotCommands && full);
    actions_->ExitAction()->setEnabled(!playing);
    // The window stays live while an Auto-mode play waits, so the group commands are held back
    // then: the played slot's group must stay as it is.
    for (QAction* action :
         {actions_->NewGroupAction(), actions_->RenameGroupAction(), actions_->LoadGroupAction()})
        action->setEnabled(!autoWait);
    // The play-time pictures only read, so they are offered during a play too.
    actions_->PlayChartsAction()->setEnabled(charts_ && form_->SlotChosen() &&
                                             form_->ChosenGame().IsRegistered());
    // A command the play holds back says so when pointed at in a menu.
    QString held = QString::fromUtf8(kHeldByPlayTip);
    for (QAction* action : actions_->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        action->setToolTip(playing && !action->isEnabled() ? held : QString());
}

void LauncherWindow::FollowWithCharts() {
    if (charts_) charts_->ShowGame(form_->ChosenGroup(), form_->ChosenSlot());
}

void LauncherWindow::ShowGameMenu(const QPoint& at) {
    // The command chosen acts on the chosen slot: the one right-clicked, unless a play holds
    // the choice.
    actions_->GameMenu()->exec(at);
}

void LauncherWindow::ShowGroupMenu() {
    // The group commands, like the slot commands, start in the program folder; during a play
    // the working folder stays the game's.
    if (!PlayInProgress()) document_.Catalogue().EnterProgramFolder();
    actions_->GroupMenu()->exec(form_->GroupMenuPosition());
}

void LauncherWindow::TakeUpLastPlay() { play_->TakeUpLastPlay(); }

bool LauncherWindow::PlayInProgress() const { return play_->InProgress(); }

int LauncherWindow::EdgeWidth() const {
    auto* edge = qobject_cast<QFrame*>(centralWidget());
    return edge ? edge->frameWidth() : 0;
}

QSize LauncherWindow::ClientSizeFor(const QSize& frame) const {
    int edge = EdgeWidth();
    return {frame.width() - 2 * edge,
            frame.height() - 2 * edge - menuBar()->heightForWidth(frame.width())};
}

QSize LauncherWindow::FrameSizeFor(const QSize& client) const {
    int edge = EdgeWidth();
    int width = client.width() + 2 * edge;
    return {width, client.height() + 2 * edge + menuBar()->heightForWidth(width)};
}

void LauncherWindow::FitToForm(Fit fit) {
    QSize current = ClientSizeFor(size());
    QSize want = fit == Fit::ShrinkOnly ? current.boundedTo(form_->FormSize()) : form_->FormSize();
    // Whatever the font metrics, no control of the form is ever cut off.
    want = want.expandedTo(LauncherForm::kMinClient);
    QSize frame = FrameSizeFor(want);
    // A menu bar may wrap at another width: measure once more at the new one.
    if (ClientSizeFor(frame) != want) frame += want - ClientSizeFor(frame);
    setFixedSize(frame);
}

void LauncherWindow::FitAfterPlay() {
    // Fitted exactly, then only ever smaller, then exactly again; never below the controls.
    FitToForm(Fit::Exactly);
    FitToForm(Fit::ShrinkOnly);
    FitToForm(Fit::Exactly);
}

bool LauncherWindow::event(QEvent* event) {
    // The first paint comes once the window is mapped and exposed; what follows it waits until
    // the picture is on its way to the screen and the events before have been handled.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &LauncherWindow::OnFirstShown);
    }
    return QMainWindow::event(event);
}

void LauncherWindow::OnFirstShown() {
    // The history list's first rows, so the first game chosen shows its plays at once, the
    // keeper of the first play, and then the other groups' icons and titles, so a group's first
    // showing is as quick as the next.
    form_->PrepareHistory();
    play_->StartKeeperAhead();
    emit firstShown();
    form_->PrepareGroups();
}

bool LauncherWindow::CloseAtSessionEnd() {
    sessionEnding_ = true;
    bool closed = close();
    // Kept open by a play: a later close is the user's again.
    sessionEnding_ = false;
    return closed;
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    // At a session's end the game cut comes back before anything else: if a play keeps the
    // launcher open, the catalogue saved now holds the game all the same.
    if (sessionEnding_) slots_.PutBackCutGame(SlotCommands::Ending::Session);
    // A game is being played: the launcher cannot end under it, and the play says so.
    if (play_->RefuseClose() ||
        (!sessionEnding_ && !slots_.PutBackCutGame(SlotCommands::Ending::User))) {
        event->ignore();
        UpdateActions();
        return;
    }
    event->accept();
    emit closed();
}

}  // namespace tovi
