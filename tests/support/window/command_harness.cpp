/*
 * Drives the window's commands through its real menus and reads back which are enabled. MenuBar
 * and Choose open the menu bar's popups themselves, since opening one brings the enabled states up
 * to date, while EnabledItems and ClickItem work on a menu handed to them. During and WhenPopup
 * queue a callback on the event loop, so a test calls them before the step that blocks there, such
 * as a play or a context menu.
 */
#include "command_harness.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <utility>

namespace tovi::test {
namespace {
// The actions of the file, group and game menus, by object name and the short name the tests
// read them by.
const std::array<std::pair<const char*, const char*>, 10> kNames = {{
    {"exit", "exit"},
    {"newGroup", "new"},
    {"renameGroup", "rename"},
    {"loadGroup", "load"},
    {"play", "play"},
    {"register", "register"},
    {"initialise", "init"},
    {"cut", "cut"},
    {"paste", "paste"},
    {"delete", "delete"},
}};

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
    return text;
}
}  // namespace

void CommandHarness::TearDown() {
    // The window's play refers to the services here: the window goes first.
    window.reset();
    // Commands and plays leave the working folder in the program folder, which goes now.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
}

// The run is noted before the body, so a game that fails or never ends still counts.
void CommandHarness::WriteGame(const std::string& body) {
    WriteScriptGame(folder / "game.sh", runs.NoteLine() + "\n" + body);
}

std::string CommandHarness::MenuBar() {
    for (const char* title : {"ファイル(&F)", "グループ(&G)", "ゲーム(&G)"}) {
        QMenu* menu = BarMenu(title);
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        menu->hide();
    }
    // Names are collected only after all three popups have been opened. With just "exit" and
    // "newGroup" enabled the result is "exit new".
    std::vector<std::string> names;
    for (const auto& [action, name] : kNames)
        if (Action(action)->isEnabled()) names.push_back(name);
    return Join(names);
}

bool CommandHarness::Choose(const char* action) {
    QAction* chosen = Action(action);
    for (QAction* popup : window->menuBar()->actions()) {
        QMenu* menu = popup->menu();
        if (!menu->actions().contains(chosen)) continue;
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        // The state is read while the popup is open, and the command is triggered after it is
        // hidden, so nothing the command opens competes with the popup. A disabled command is not
        // triggered and gives false.
        bool enabled = chosen->isEnabled();
        menu->hide();
        if (enabled) chosen->trigger();
        return enabled;
    }
    ADD_FAILURE() << "no menu holds " << action;
    return false;
}

std::string CommandHarness::EnabledItems(const QMenu& menu) {
    std::vector<std::string> names;
    // kNames is the outer loop, so the result follows its order whatever the menu's own; items it
    // does not list are left out.
    for (const auto& [action, name] : kNames)
        for (QAction* item : menu.actions())
            if (item->objectName() == QLatin1String(action) && item->isEnabled())
                names.push_back(name);
    return Join(names);
}

void CommandHarness::During(std::function<void()> check, bool& seen, int afterMs) {
    seen = false;
    // The callback owns a copy of check but refers to the caller's seen, which has to live until
    // the timer has fired.
    QTimer::singleShot(afterMs, [check, &seen] {
        seen = true;
        check();
    });
}

void CommandHarness::RightClick(QWidget* widget, const QPoint& at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    // sendEvent returns only when the widget has handled the event. If that runs a menu's own
    // loop, WhenPopup must have been called before.
    QApplication::sendEvent(widget, &event);
}

void CommandHarness::WhenPopup(std::function<void(QMenu&)> act, bool& seen) {
    seen = false;
    QTimer::singleShot(50, [act, &seen] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        seen = popup != nullptr;
        if (!popup) return;
        act(*popup);
        // A menu left open would keep a blocking caller waiting in its loop.
        if (popup->isVisible()) popup->hide();
    });
}

void CommandHarness::ClickItem(QMenu& menu, const char* action) {
    for (QAction* item : menu.actions()) {
        if (item->objectName() != QLatin1String(action)) continue;
        // actionGeometry is in the menu's own coordinates, which mouseClick expects for its
        // target.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
        return;
    }
    ADD_FAILURE() << "no item " << action << " in the menu";
}

}  // namespace tovi::test
