#include "popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <memory>
#include <utility>
#include <vector>

namespace tovi {

void EnableMenuItem(QMenu& popup, int id, bool enabled) {
    for (QAction* action : popup.actions())
        if (!action->isSeparator() && action->data().toInt() == id) action->setEnabled(enabled);
}

int TrackPopupMenu(QMenu& popup, const QPoint& screenPos, bool grayAll) {
    std::vector<std::pair<QAction*, bool>> states;
    // The frame routes the items of its menu and runs the update pass when a popup opens:
    // neither may happen for a context menu.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    quiet.push_back(std::make_unique<QSignalBlocker>(popup));
    for (QAction* action : popup.actions()) {
        states.emplace_back(action, action->isEnabled());
        quiet.push_back(std::make_unique<QSignalBlocker>(action));
        if (grayAll) action->setEnabled(false);
    }
    QAction* chosen = popup.exec(screenPos);
    int id = chosen && !chosen->isSeparator() && chosen->isEnabled() ? chosen->data().toInt() : 0;
    quiet.clear();
    if (grayAll)
        for (const auto& [action, enabled] : states) action->setEnabled(enabled);
    return id;
}

}  // namespace tovi
