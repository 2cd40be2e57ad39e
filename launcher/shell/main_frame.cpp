/*
 * Builds the menu bar from a resource table and holds the view in a bordered container. A chosen
 * item's id passes along a chain until someone takes it, and a popup's items are enabled or
 * disabled as it opens. The size conversions account for the border and the menu bar, so SetView()
 * must run before their results include the border.
 */
#include "main_frame.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QVBoxLayout>

#include "launcher/res/command_ids.h"
#include "launcher/res/main_menu.h"
#include "launcher/view/tovi_view.h"

namespace tovi {
MainFrame::MainFrame() {
    // A caption, a system menu and a minimise box; no maximise box and no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kCreateSize);
    BuildMenu();
}

void MainFrame::BuildMenu() {
    for (const res::MenuPopup& popup : res::MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.text));
        for (const res::MenuItem& item : popup.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            // The command id rides on the item; no item has a shortcut key.
            action->setData(item.id);
            int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { OnUpdateMenu(menu); });
    }
}

void MainFrame::SetView(ToviView* view) {
    auto* edge = new QFrame;
    edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edge->setLineWidth(2);
    auto* layout = new QVBoxLayout(edge);
    // The layout already keeps inside the edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
    setCentralWidget(edge);
    // Only a borrowed pointer: the layout and setCentralWidget() have put the view in the frame's
    // child tree, which Qt deletes with the frame.
    view_ = view;
}

int MainFrame::EdgeWidth() const {
    auto* edge = qobject_cast<QFrame*>(centralWidget());
    return edge ? edge->frameWidth() : 0;
}

QSize MainFrame::ClientSizeFor(const QSize& frame) const {
    int edge = EdgeWidth();
    return {frame.width() - 2 * edge,
            frame.height() - 2 * edge - menuBar()->heightForWidth(frame.width())};
}

// The width comes first because the menu bar's height depends on it, as its items may wrap. A
// client 746 wide with an edge of 2 gives 750, and ClientSizeFor() turns that back into 746.
QSize MainFrame::FrameSizeFor(const QSize& client) const {
    int edge = EdgeWidth();
    int width = client.width() + 2 * edge;
    return {width, client.height() + 2 * edge + menuBar()->heightForWidth(width)};
}

QMenu* MainFrame::GetSubMenu(int position) const {
    QList<QAction*> popups = menuBar()->actions();
    if (position < 0 || position >= popups.size()) return nullptr;
    return popups[position]->menu();
}

// Expects a popup behind each menu bar entry, as BuildMenu() makes them; null when no item has the
// id.
QAction* MainFrame::FindCommand(int id) const {
    for (QAction* popup : menuBar()->actions())
        for (QAction* action : popup->menu()->actions())
            if (!action->isSeparator() && action->data().toInt() == id) return action;
    return nullptr;
}

void MainFrame::OnUpdateMenu(QMenu* popup) {
    for (QAction* action : popup->actions()) {
        if (action->isSeparator()) continue;
        // The state starts enabled, so a command the view leaves alone, or any command while there
        // is no view, can be chosen.
        CommandState item(action->data().toInt());
        if (view_) view_->OnUpdateCommand(item);
        action->setEnabled(item.Enabled());
    }
}

void MainFrame::OnCommand(int id) {
    emit commandRouted(id);
    if (view_ && view_->OnCommand(id)) return;
    if (appCommands_ && appCommands_(id)) return;
    // Exit goes through close(), so closeEvent() can still refuse it.
    if (id == res::ID_APP_EXIT) close();
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // A game is being played: the launcher cannot end under it, and the view says so.
    if (view_ && !view_->QueryClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

}  // namespace tovi
