#pragma once
// The style of the form's read-only fields (titles or figures): the application's own, with each
// field's frame drawn once per size, state and colours over the ground the fields stand on, and
// then copied. The application's style strokes the frame's rounded outline with antialiasing at
// every repaint, which made up most of a title field's repaint on a group switch.

#include <QColor>
#include <QProxyStyle>

namespace tovi {

class FieldFrameStyle : public QProxyStyle {
public:
    // Over a fresh instance of the application's style, owned by `owner`; null when that style's
    // frames are not kept (see DrawsFromOptionAlone), so that the fields keep the application's.
    static FieldFrameStyle* OverApplicationStyle(QObject* owner);

    // The one colour the fields stand on, which the frame's rounded corners let through; an
    // invalid colour (the ground is not one colour) has the frames drawn straight.
    void SetGround(const QColor& ground) { ground_ = ground; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    explicit FieldFrameStyle(QStyle* base);

    QColor ground_;
};

}  // namespace tovi
