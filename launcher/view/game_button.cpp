#include "game_button.h"

#include <qdrawutil.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <array>

#include "control_id.h"
#include "launcher/res/command_ids.h"
#include "launcher/res/control_ids.h"
#include "platform/qt/qt_icon_source.h"
#include "popup_menu.h"
#include "tovi_view.h"

namespace tovi {
namespace {
constexpr int kFrame = 3;  // the raised dialog frame around the button

// The commands of the game popup; the button hands each to the view.
constexpr std::array<int, 6> kCommands = {res::ID_GAME_REGISTER, res::ID_GAME_INIT,
                                          res::ID_GAME_PLAY,     res::ID_GAME_DELETE,
                                          res::ID_GAME_CUT,      res::ID_GAME_PASTE};
}  // namespace

void GameButton::CreateAt(QWidget* parent, int x, int y) {
    setParent(parent);
    setAutoExclusive(true);
    setIconSize(QSize(kHeight - 2 * kFrame - 2, kHeight - 2 * kFrame - 2));
    setGeometry(x, y, kWidth, kHeight);
    SetControlId(this, res::IDC_BUTTON00 + index_);
    view_ = dynamic_cast<ToviView*>(parent);
    connect(this, &QAbstractButton::toggled, this, &GameButton::OnToggled);
    show();
}

void GameButton::SetIcon(const platform::IconHandle& icon) {
    if (icon == icon_) return;  // the picture stands: setting it again would repaint the button
    icon_ = icon;
    setIcon(platform::ToQIcon(icon));
}

void GameButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !view_ ||
        view_->OnGameButtonPressed(index_, isChecked()))
        QRadioButton::mousePressEvent(event);
}

void GameButton::contextMenuEvent(QContextMenuEvent* event) { OnContextMenu(event->globalPos()); }

void GameButton::OnContextMenu(const QPoint& screenPos) {
    QMenu* popup = view_ && view_->Frame() ? view_->Frame()->GetSubMenu(res::kGamePopup) : nullptr;
    if (!popup) return;
    // The popup offers one of cut and paste, as the clipboard allows. While a game is played
    // nothing on it may act, and it shows so.
    bool full = view_->Document().ClipboardFull();
    EnableMenuItem(*popup, res::ID_GAME_CUT, !full);
    EnableMenuItem(*popup, res::ID_GAME_PASTE, full);
    int id = TrackPopupMenu(*popup, screenPos, view_->PlayInProgress());
    if (id) OnCommand(id);
}

bool GameButton::OnCommand(int id) {
    if (!view_ || std::find(kCommands.begin(), kCommands.end(), id) == kCommands.end())
        return false;
    return view_->OnCommand(id);
}

void GameButton::OnToggled(bool checked) {
    // A check moved by the keyboard selects the slot the way a click does.
    if (checked && view_) view_->OnButtonChecked(index_);
}

bool GameButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void GameButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.fillRect(rect(), palette().window());
    qDrawWinPanel(&painter, rect(), palette(), false);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(kFrame + 1, kFrame, -kFrame, -kFrame);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

}  // namespace tovi
