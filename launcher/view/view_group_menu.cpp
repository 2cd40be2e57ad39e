// The group tabs' context menu, which offers the group commands.

#include <QMenu>

#include "group_tab.h"
#include "launcher/res/command_ids.h"
#include "popup_menu.h"
#include "tovi_view.h"

namespace tovi {
namespace {
constexpr int kTabWidth = 86;  // every tab is this wide
}

// The menu opens at the top-left corner of the selected tab wherever the click landed: a right
// click selects no tab, and the commands act on the current group.
void ToviView::OnRClickGroupTab() {
    QMenu* popup = frame_ ? frame_->GetSubMenu(res::kGroupPopup) : nullptr;
    if (!popup || !groupTab_) return;
    bool playing = PlayInProgress();
    if (!playing) doc_->EnterProgramFolder();
    QPoint r = groupTab_->mapToGlobal(QPoint(0, 0));
    int sel = groupTab_->GetCurSel();
    QPoint at(r.x() + kTabWidth * sel + 5, r.y() + 5);
    if (int id = TrackPopupMenu(*popup, at, playing)) OnCommand(id);
}

}  // namespace tovi
