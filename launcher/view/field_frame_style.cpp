/*
 * Paints line-edit panels from pictures rendered by a base style and hands every other element
 * straight to that style. drawPrimitive() takes the picture path only with a valid ground colour,
 * a frame option, a painter that passes the check and a usable key; otherwise the base style draws
 * directly.
 */
#include "field_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include "kept_pictures.h"

namespace tovi {

FieldFrameStyle* FieldFrameStyle::OverApplicationStyle(QObject* owner) {
    QStyle* application = QApplication::style();
    if (!application || !DrawsFromOptionAlone(*application)) return nullptr;
    // A new instance, because QProxyStyle takes ownership of its base and would otherwise take the
    // application's own style.
    QStyle* base = QStyleFactory::create(application->name());
    if (!base) return nullptr;
    auto* style = new FieldFrameStyle(base);
    style->setParent(owner);
    return style;
}

FieldFrameStyle::FieldFrameStyle(QStyle* base) : QProxyStyle(base) {}

void FieldFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !frame || !ground_.isValid() ||
        !PaintsPicturesAsDrawn(*painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    qreal ratio = painter->device()->devicePixelRatio();
    // The picture is drawn over the ground, as the frame is on the form: its antialiased corners
    // blended onto a clear picture and then onto the ground would round otherwise.
    quint64 extra =
        static_cast<quint64>(frame->lineWidth) | static_cast<quint64>(frame->midLineWidth) << 8 |
        static_cast<quint64>(frame->features) << 16 | static_cast<quint64>(ground_.rgba()) << 32;
    // With line width 1, middle width 0, no features and ground 0xFFF0F0F0, extra is
    // 0xFFF0F0F000000001.
    QString key = PictureKey("field-frame", *frame, ratio, painter->renderHints(), extra);
    if (key.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QPixmap picture =
        KeptPicture(key, frame->rect.size(), ratio, painter->renderHints(), [&](QPainter& p) {
            // Moved to the picture's own origin: a frame at (40, 12) would otherwise be painted
            // that far off inside it.
            QStyleOptionFrame at = *frame;
            at.rect.moveTopLeft(QPoint(0, 0));
            p.fillRect(at.rect, ground_);
            QProxyStyle::drawPrimitive(element, &at, &p, widget);
        });
    painter->drawPixmap(frame->rect.topLeft(), picture);
}

}  // namespace tovi
