#pragma once
// A slot's icon button. The fifteen of a group are one set of radio buttons: a first left
// click selects the slot, a second click on the checked button plays it. A right click shows
// the game popup, whose commands act on the current slot.

#include <QRadioButton>

#include "platform/icon_source.h"

namespace tovi {

class CToviView;

class CGameButton : public QRadioButton {
public:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 32;

    CGameButton() = default;
    // Places the button on the parent, which is the view it reports to.
    void CreateAt(QWidget* parent, int x, int y);
    // Shows the icon the slot holds; a null handle shows no picture.
    void SetIcon(const platform::IconHandle& icon);
    const platform::IconHandle& Icon() const { return m_hIcon; }
    // Shows the game popup at a point in screen coordinates; the command chosen comes back to
    // the button, which hands it to the view.
    void OnContextMenu(const QPoint& screenPos);
    // The six slot commands, each passed to the view's handler; false for any other id.
    bool OnCommand(int id);

    int m_index = 0;  // slot index 0 .. 14, set before creation
    CToviView* m_pView = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void OnToggled(bool checked);
    platform::IconHandle m_hIcon;
};

}  // namespace tovi
