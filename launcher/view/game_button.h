#pragma once
// A slot's icon button. The fifteen of a group are one set of radio buttons. A left press chooses
// the slot's game; on the button that stands for the chosen game, while it is checked, it asks
// for a play instead; while a play holds the choice it does nothing. Space or Enter on the
// focused button acts as a left press, and the arrow keys move the focus and the choice between
// the buttons. A right click chooses the slot's game as a first press does, then asks for the
// game menu. The focused button shows a dotted frame inside its edge.

#include <QRadioButton>

#include "platform/core/icon_source.h"

class QStyleOptionButton;
class QStylePainter;

namespace tovi {

class GameButton : public QRadioButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 32;

    // The button of slot index k (0 .. 14), at `at` on the form; its object name is
    // "gameButton<k>".
    GameButton(int k, QWidget* form, const QPoint& at);
    // Shows the icon the slot holds; a null handle shows no picture.
    void SetIcon(const platform::IconHandle& icon);
    const platform::IconHandle& Icon() const { return icon_; }
    // Makes the icon's picture at the button's size now, so that showing it later costs nothing.
    void PrepareIcon(const platform::IconHandle& icon) const;
    // Whether the button stands for the chosen game, and whether a play holds the choice.
    void SetChosen(bool chosen) { chosen_ = chosen; }
    void SetHeld(bool held) { held_ = held; }

signals:
    // Pressed to choose its game, or checked from the keyboard.
    void choosing(int index);
    // Pressed again while it stands for the chosen game.
    void playRequested(int index);
    // A right click, at a point in screen coordinates.
    void menuRequested(int index, const QPoint& at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // A press by mouse or key: a play on the chosen game's checked button, else a choice. True
    // when it chose.
    bool Press();
    // The ground, the raised panel and, with `indicator`, the style's radio mark at its place in
    // `option`'s rectangle.
    void DrawFace(QPainter& painter, const QStyleOptionButton& option, bool indicator) const;
    // The face as a kept picture, then what the style draws over its mark.
    void PaintKeptFace(QStylePainter& painter, const QStyleOptionButton& option) const;

    int index_;
    platform::IconHandle icon_;
    bool chosen_ = false;
    bool held_ = false;
};

}  // namespace tovi
