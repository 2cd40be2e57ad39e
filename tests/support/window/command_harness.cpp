#include "command_harness.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "launcher/res/command_ids.h"

namespace tovi::test {
namespace {
const std::array<std::pair<int, const char*>, 10> kNames = {{
    {res::ID_APP_EXIT, "exit"},
    {res::ID_GROUP_NEW, "new"},
    {res::ID_GROUP_RENAME, "rename"},
    {res::ID_GROUP_LOAD, "load"},
    {res::ID_GAME_PLAY, "play"},
    {res::ID_GAME_REGISTER, "register"},
    {res::ID_GAME_INIT, "init"},
    {res::ID_GAME_CUT, "cut"},
    {res::ID_GAME_PASTE, "paste"},
    {res::ID_GAME_DELETE, "delete"},
}};

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
    return text;
}
}  // namespace

void CommandHarness::TearDown() {
    // The view's play refers to the services here: the window goes first.
    frame.reset();
    // Commands and plays leave the working folder in the program folder, which goes now.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
}

void CommandHarness::WriteGame(const std::string& body) {
    WriteScriptGame(folder / "game.sh", runs.NoteLine() + "\n" + body);
}

std::string CommandHarness::MenuBar() {
    for (int p : {res::kFilePopup, res::kGroupPopup, res::kGamePopup}) {
        QMenu* popup = frame->GetSubMenu(p);
        popup->popup(frame->mapToGlobal(QPoint(10, 10)));
        popup->hide();
    }
    std::vector<std::string> names;
    for (const auto& [id, name] : kNames)
        if (frame->FindCommand(id)->isEnabled()) names.push_back(name);
    return Join(names);
}

bool CommandHarness::Choose(int id) {
    for (int p :
         {res::kFilePopup, res::kGroupPopup, res::kGamePopup, res::kOptionPopup, res::kHelpPopup}) {
        QMenu* popup = frame->GetSubMenu(p);
        for (QAction* action : popup->actions()) {
            if (action->isSeparator() || action->data().toInt() != id) continue;
            popup->popup(frame->mapToGlobal(QPoint(10, 10)));
            bool enabled = action->isEnabled();
            popup->hide();
            if (enabled) action->trigger();
            return enabled;
        }
    }
    ADD_FAILURE() << "no menu item " << id;
    return false;
}

std::string CommandHarness::EnabledItems(const QMenu& popup) {
    std::vector<std::string> names;
    for (const auto& [id, name] : kNames)
        for (QAction* action : popup.actions())
            if (!action->isSeparator() && action->data().toInt() == id && action->isEnabled())
                names.push_back(name);
    return Join(names);
}

void CommandHarness::During(std::function<void()> check, bool& seen, int afterMs) {
    seen = false;
    QTimer::singleShot(afterMs, [check, &seen] {
        seen = true;
        check();
    });
}

void CommandHarness::RightClick(QWidget* widget, const QPoint& at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

void CommandHarness::WhenPopup(std::function<void(QMenu&)> act, bool& seen) {
    seen = false;
    QTimer::singleShot(50, [act, &seen] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        seen = popup != nullptr;
        if (!popup) return;
        act(*popup);
        if (popup->isVisible()) popup->hide();
    });
}

void CommandHarness::ClickItem(QMenu& popup, int id) {
    for (QAction* action : popup.actions()) {
        if (action->isSeparator() || action->data().toInt() != id) continue;
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(action).center());
        return;
    }
    ADD_FAILURE() << "no item " << id << " in the popup";
}

}  // namespace tovi::test
