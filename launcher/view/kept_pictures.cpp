/*
 * Lets a drawing be made once and copied afterwards. The first two functions tell whether a
 * picture may replace the drawing, PictureKey condenses what the drawing depends on into a string,
 * and KeptPicture looks that string up or draws and stores the picture.
 */
#include "kept_pictures.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <array>
#include <cmath>

namespace tovi {

bool DrawsFromOptionAlone(const QStyle& style) {
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

bool PaintsPicturesAsDrawn(const QPainter& painter) {
    // Between whole device pixels (a scale of 1.5, a shift by half a pixel) the style's edges
    // fall where a picture's do not.
    auto whole = [](qreal v) { return v == std::floor(v); };
    const QTransform& shift = painter.transform();
    qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    // The shift is tested in device pixels: half a unit at ratio 2 is one pixel and passes, at
    // ratio 1 it fails. A ratio of 1.5 fails whatever the shift.
    return shift.type() <= QTransform::TxTranslate && whole(shift.dx() * ratio) &&
           whole(shift.dy() * ratio) && whole(ratio) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

QString PictureKey(const char* what, const QStyleOption& option, qreal ratio, int hints,
                   quint64 extra) {
    const QPalette& palette = option.palette;
    QPalette::ColorGroup group = palette.currentColorGroup();
    // Written as numbers in one run and then as hex digits: the key is made at every repaint.
    std::array<quint64, 7 + QPalette::NColorRoles> parts{};
    std::size_t n = 0;
    // Width goes in the high half and height in the low; the cast through 32 bits keeps a negative
    // height from spreading its sign over the width.
    parts[n++] = static_cast<quint64>(static_cast<quint32>(option.rect.width())) << 32 |
                 static_cast<quint32>(option.rect.height());
    parts[n++] = static_cast<quint64>(ratio * 1000);
    parts[n++] = static_cast<quint64>(static_cast<uint>(option.state));
    parts[n++] = static_cast<quint64>(option.direction) << 32 | static_cast<quint32>(group);
    parts[n++] = static_cast<quint64>(static_cast<quint32>(hints));
    parts[n++] = extra;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole) continue;
        const QBrush& brush = palette.brush(group, static_cast<QPalette::ColorRole>(role));
        // A gradient or texture is not told by one colour. The empty key is the same for every
        // such control, so it must be tested for before KeptPicture is called.
        if (brush.style() != Qt::SolidPattern) return {};
        parts[n++] = static_cast<quint64>(brush.color().rgba64());
    }
    // These bytes only point into the array, which has to outlive them; toHex makes the copy that
    // is kept.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(parts.data()),
                                               static_cast<qsizetype>(n * sizeof(quint64)));
    return QLatin1String("tovi-") + QLatin1String(what) + QLatin1Char('-') +
           QString::fromLatin1(bytes.toHex());
}

QPixmap KeptPicture(const QString& key, QSize size, qreal ratio, int hints,
                    const std::function<void(QPainter&)>& draw) {
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    // The pixmap is sized in device pixels, so 80 by 32 at ratio 2 becomes 160 by 64, while the
    // ratio set next lets the drawing keep using the control's own units.
    picture = QPixmap(size * ratio);
    picture.setDevicePixelRatio(ratio);
    {
        // The inner block ends the painter before the pixmap is shared with the cache.
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::RenderHints(hints));
        draw(painter);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace tovi
