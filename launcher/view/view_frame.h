#pragma once
// What the view needs of the frame around it: fitting the frame to the form, and its menu.

#include <QSize>

class QMenu;

namespace tovi {

class ViewFrame {
public:
    virtual ~ViewFrame() = default;
    // The view's client size in a frame of the given outer size, and the reverse.
    virtual QSize ClientSizeFor(const QSize& frame) const = 0;
    virtual QSize FrameSizeFor(const QSize& client) const = 0;
    virtual QSize FrameSize() const = 0;
    virtual void SetFrameSize(const QSize& frame) = 0;
    // The popup at a position of the frame's menu, which the context menus show; null when
    // there is none.
    virtual QMenu* GetSubMenu(int position) const = 0;
};

}  // namespace tovi
