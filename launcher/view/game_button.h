#pragma once
// A slot's icon button. The fifteen of a group are one set of radio buttons: a first left
// click selects the slot, a second click on the checked button plays it. A right click shows
// the game popup, whose commands act on the current slot.

#include <QRadioButton>

#include "platform/core/icon_source.h"

namespace tovi {

class ToviView;

class GameButton : public QRadioButton {
public:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 32;

    // The button of slot index k (0 .. 14).
    explicit GameButton(int k) : index_(k) {}
    int Index() const { return index_; }
    ToviView* View() const { return view_; }
    // Places the button on the parent, which is the view it reports to.
    void CreateAt(QWidget* parent, int x, int y);
    // Shows the icon the slot holds; a null handle shows no picture.
    void SetIcon(const platform::IconHandle& icon);
    const platform::IconHandle& Icon() const { return icon_; }
    // Shows the game popup at a point in screen coordinates; the command chosen comes back to
    // the button, which hands it to the view.
    void OnContextMenu(const QPoint& screenPos);
    // The six slot commands, each passed to the view's handler; false for any other id.
    bool OnCommand(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void OnToggled(bool checked);
    int index_;
    ToviView* view_ = nullptr;
    platform::IconHandle icon_;
};

}  // namespace tovi
