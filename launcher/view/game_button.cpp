#include "game_button.h"

#include <qdrawutil.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <array>
#include <utility>

#include "control_id.h"
#include "launcher/res/command_ids.h"
#include "launcher/res/control_ids.h"
#include "platform/qt/qt_icon_source.h"
#include "popup_menu.h"
#include "slot_chosen.h"
#include "tovi_view.h"

namespace tovi {
namespace {
constexpr int kFrame = 3;  // the raised dialog frame around the button

// The commands of the game popup; the button hands each to the view.
constexpr std::array<int, 6> kCommands = {res::ID_GAME_REGISTER, res::ID_GAME_INIT,
                                          res::ID_GAME_PLAY,     res::ID_GAME_DELETE,
                                          res::ID_GAME_CUT,      res::ID_GAME_PASTE};
}  // namespace

void CGameButton::CreateAt(QWidget* parent, int x, int y) {
    setParent(parent);
    setAutoExclusive(true);
    setIconSize(QSize(kHeight - 2 * kFrame - 2, kHeight - 2 * kFrame - 2));
    setGeometry(x, y, kWidth, kHeight);
    SetControlId(this, res::IDC_BUTTON00 + m_index);
    m_pView = dynamic_cast<CToviView*>(parent);
    connect(this, &QAbstractButton::toggled, this, &CGameButton::OnToggled);
    show();
}

void CGameButton::SetIcon(const platform::IconHandle& icon) {
    m_hIcon = icon;
    setIcon(platform::ToQIcon(icon));
}

void CGameButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pView) {
        QRadioButton::mousePressEvent(event);
        return;
    }
    g_slotChosen = 1;
    if (m_pView->PlayInProgress()) return;
    // The checked button stands for the current slot: a click on it plays. A check left
    // behind by a press that was dragged off another button does not, so a click never plays
    // a game other than the one it selects.
    if (isChecked() && m_pView->m_pDoc->m_nCurSlot == m_index) {
        m_pView->OnPlay();
        return;
    }
    m_pView->SelectSlot(m_index);
    m_pView->ShowStatistics();
    m_pView->ShowHistory();
    QRadioButton::mousePressEvent(event);
}

void CGameButton::contextMenuEvent(QContextMenuEvent* event) { OnContextMenu(event->globalPos()); }

void CGameButton::OnContextMenu(const QPoint& screenPos) {
    QMenu* popup =
        m_pView && m_pView->m_pFrame ? m_pView->m_pFrame->GetSubMenu(res::kGamePopup) : nullptr;
    if (!popup) return;
    // The popup offers one of cut and paste, as the clipboard allows. While a game is played
    // nothing on it may act, and it shows so.
    bool full = m_pView->m_pDoc->m_bClipFull != 0;
    EnableMenuItem(*popup, res::ID_GAME_CUT, !full);
    EnableMenuItem(*popup, res::ID_GAME_PASTE, full);
    int id = TrackPopupMenu(*popup, screenPos, m_pView->PlayInProgress());
    if (id) OnCommand(id);
}

bool CGameButton::OnCommand(int id) {
    if (!m_pView || std::find(kCommands.begin(), kCommands.end(), id) == kCommands.end())
        return false;
    return m_pView->OnCommand(id);
}

void CGameButton::OnToggled(bool checked) {
    // A check moved by the keyboard selects the slot the way a click does.
    if (checked && m_pView) m_pView->OnButtonChecked(m_index);
}

bool CGameButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CGameButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.fillRect(rect(), palette().window());
    qDrawWinPanel(&painter, rect(), palette(), false);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(kFrame + 1, kFrame, -kFrame, -kFrame);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

}  // namespace tovi
