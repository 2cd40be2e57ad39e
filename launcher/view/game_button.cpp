#include "game_button.h"

#include <qdrawutil.h>

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt/qt_icon_source.h"

namespace tovi {
namespace {
constexpr int kFrame = 3;  // the raised dialog frame around the button
}  // namespace

GameButton::GameButton(int k, QWidget* form, const QPoint& at) : QRadioButton(form), index_(k) {
    setObjectName(QStringLiteral("gameButton%1").arg(k));
    setAutoExclusive(true);
    setIconSize(QSize(kHeight - 2 * kFrame - 2, kHeight - 2 * kFrame - 2));
    setGeometry(at.x(), at.y(), kWidth, kHeight);
    // A check moved by the keyboard chooses the game the way a click does.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked) emit choosing(index_);
    });
}

void GameButton::SetIcon(const platform::IconHandle& icon) {
    if (icon == icon_) return;  // the picture stands: setting it again would repaint the button
    icon_ = icon;
    setIcon(platform::ToQIcon(icon));
}

void GameButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QRadioButton::mousePressEvent(event);
        return;
    }
    if (held_) return;
    // The checked button stands for the chosen game only while it is the chosen one: a check
    // left behind by a press that was dragged off another button does not play, so a click
    // never plays a game other than the one it chooses.
    if (isChecked() && chosen_) {
        emit playRequested(index_);
        return;
    }
    emit choosing(index_);
    QRadioButton::mousePressEvent(event);
}

void GameButton::contextMenuEvent(QContextMenuEvent* event) {
    // The game menu acts on the game whose button was clicked: it is chosen first, as a first
    // click chooses it, but never played. While a play holds the choice the menu still shows,
    // with its commands gray.
    if (!held_) {
        setChecked(true);
        emit choosing(index_);
    }
    emit menuRequested(index_, event->globalPos());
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
