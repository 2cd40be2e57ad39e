#pragma once
// Pictures of what the style draws alike again and again (a field's frame, a game button's face),
// kept in Qt's pixmap cache under all that the drawing depends on. A group switch repaints fifteen
// buttons and fifteen title fields; copying their faces costs a fraction of drawing each one's
// antialiased outline anew.

#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;
class QStyle;
class QStyleOption;

namespace tovi {

// Whether what `style` draws for a control follows from the control's option alone. Qt's Fusion
// style, the launcher's wherever the desktop names no other, does; a desktop's own style may
// animate a frame between states, so its drawing is never kept.
bool DrawsFromOptionAlone(const QStyle& style);

// Whether a picture may stand for drawing straight with `painter`: whole device pixels a pixel, no
// transformation beyond a shift by whole device pixels, full opacity, the usual composition.
bool PaintsPicturesAsDrawn(const QPainter& painter);

// The key of a picture of `what` drawn from `option` at `ratio` device pixels a pixel with the
// painter's render `hints`: the option's size, state and direction, its palette's colour group and
// that group's colours, and `extra`. Empty when a brush of that group is not one plain colour (the
// picture is not kept).
QString PictureKey(const char* what, const QStyleOption& option, qreal ratio, int hints,
                   quint64 extra = 0);

// The picture kept under `key`; when there is none, a picture of `size` at `ratio`, drawn whole
// by `draw` with `hints` (it is opaque: what is drawn over the screen's pixels blends with them
// as it does with the picture's), kept under the key and returned.
QPixmap KeptPicture(const QString& key, QSize size, qreal ratio, int hints,
                    const std::function<void(QPainter&)>& draw);

}  // namespace tovi
