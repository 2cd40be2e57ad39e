#include "game_button.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "kept_pictures.h"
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

void GameButton::PrepareIcon(const platform::IconHandle& icon) const {
    // The picture at the size the button draws it, as a button not chosen draws it: the icon
    // keeps what it scaled.
    if (icon) platform::ToQIcon(icon).pixmap(iconSize(), devicePixelRatioF());
}

bool GameButton::Press() {
    if (held_) return false;
    // The checked button stands for the chosen game only while it is the chosen one: a check
    // left behind by a press that was dragged off another button does not play, so a click
    // never plays a game other than the one it chooses.
    if (isChecked() && chosen_) {
        emit playRequested(index_);
        return false;
    }
    emit choosing(index_);
    return true;
}

void GameButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QRadioButton::mousePressEvent(event);
        return;
    }
    // The radio button checks itself once the press is released on it.
    if (Press()) QRadioButton::mousePressEvent(event);
}

void GameButton::keyPressEvent(QKeyEvent* event) {
    bool press = (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                  event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select) &&
                 (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!press) {
        // The arrow keys move the focus, and the check with it, which chooses; other keys go to
        // the form.
        QRadioButton::keyPressEvent(event);
        // The radio buttons move the check only from the checked button: from any other, the
        // focus moved alone.
        auto* now = qobject_cast<GameButton*>(QApplication::focusWidget());
        if (now && now != this && !now->isChecked() && !held_) now->setChecked(true);
        return;
    }
    // A held key does not play again and again.
    if (!event->isAutoRepeat() && Press()) setChecked(true);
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
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(kFrame + 1, kFrame, -kFrame, -kFrame);
    if (DrawsFromOptionAlone(*style()) && PaintsPicturesAsDrawn(painter)) {
        PaintKeptFace(painter, option);
    } else {
        DrawFace(painter, option, false);
        painter.drawControl(QStyle::CE_RadioButton, option);
    }
    // The focus shows whichever way it came, in the button's text colour: the style's own mark
    // shows only after a key moved the focus, and beside a label, which this button has none
    // of.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(kFrame, kFrame, -kFrame - 1, -kFrame - 1));
    }
}

void GameButton::DrawFace(QPainter& painter, const QStyleOptionButton& option,
                          bool indicator) const {
    painter.fillRect(rect(), palette().window());
    qDrawWinPanel(&painter, rect(), palette(), false);
    if (!indicator) return;
    QStyleOptionButton mark = option;
    mark.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &mark, &painter, this);
}

void GameButton::PaintKeptFace(QStylePainter& painter, const QStyleOptionButton& option) const {
    // What the style's radio button draws, in its order: the mark, the picture beside it and the
    // style's focus frame; the ground, the panel and the mark are one picture per state and
    // colours, the same for every button of the form.
    qreal ratio = painter.device()->devicePixelRatio();
    QString key = PictureKey("game-button", option, ratio, painter.renderHints());
    if (key.isEmpty()) {
        DrawFace(painter, option, true);
    } else {
        painter.drawPixmap(0, 0,
                           KeptPicture(key, size(), ratio, painter.renderHints(),
                                       [&](QPainter& p) { DrawFace(p, option, true); }));
    }
    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.drawControl(QStyle::CE_RadioButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace tovi
