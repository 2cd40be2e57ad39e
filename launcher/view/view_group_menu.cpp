// The group tabs' context menu and the group commands it offers.

#include <QMenu>

#include "group_tab.h"
#include "launcher/res/command_ids.h"
#include "popup_menu.h"
#include "tovi_view.h"

namespace tovi {
namespace {
constexpr int kTabWidth = 86;  // every tab is this wide
}

// New, rename and load come with the group-name dialog and group files, which the launcher
// does not have yet. They will act on the current group and must refuse during a play.
void CToviView::OnNewGroup() {}
void CToviView::OnRenameGroup() {}
void CToviView::OnLoadGroup() {}

// The menu opens at the top-left corner of the selected tab wherever the click landed: a right
// click selects no tab, and the commands act on the current group.
void CToviView::OnRClickGroupTab() {
    QMenu* popup = m_pFrame ? m_pFrame->GetSubMenu(res::kGroupPopup) : nullptr;
    if (!popup || !m_groupTab) return;
    bool playing = PlayInProgress();
    if (!playing) m_pDoc->EnterProgramFolder();
    QPoint r = m_groupTab->mapToGlobal(QPoint(0, 0));
    int sel = m_groupTab->GetCurSel();
    QPoint at(r.x() + kTabWidth * sel + 5, r.y() + 5);
    if (int id = TrackPopupMenu(*popup, at, playing)) OnCommand(id);
}

}  // namespace tovi
