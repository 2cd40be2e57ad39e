#pragma once
// What the view needs of the frame around it to fit the frame to the form.

#include <QSize>

namespace tovi {

class CViewFrame {
public:
    virtual ~CViewFrame() = default;
    // The view's client size in a frame of the given outer size, and the reverse.
    virtual QSize ClientSizeFor(const QSize& frame) const = 0;
    virtual QSize FrameSizeFor(const QSize& client) const = 0;
    virtual QSize FrameSize() const = 0;
    virtual void SetFrameSize(const QSize& frame) = 0;
};

}  // namespace tovi
