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
    if (element != PE_PanelLineEdit || !frame || !PaintsPicturesAsDrawn(*painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    qreal ratio = painter->device()->devicePixelRatio();
    int extra =
        frame->lineWidth | frame->midLineWidth << 8 | static_cast<int>(frame->features) << 16;
    QString key = PictureKey("field-frame", *frame, ratio, extra);
    if (key.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QPixmap picture = KeptPicture(key, frame->rect.size(), ratio, false, painter->renderHints(),
                                  [&](QPainter& p) {
                                      QStyleOptionFrame at = *frame;
                                      at.rect.moveTopLeft(QPoint(0, 0));
                                      QProxyStyle::drawPrimitive(element, &at, &p, widget);
                                  });
    painter->drawPixmap(frame->rect.topLeft(), picture);
}

}  // namespace tovi
