#include "history_delegate.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tovi {

bool HistoryDelegate::Prepare(const QFont& font) const {
    if (prepared_ && glyphs_.font == font) return glyphs_.raw.isValid();
    prepared_ = true;
    glyphs_.font = font;
    glyphs_.raw = QRawFont::fromFont(font);
    if (!glyphs_.raw.isValid()) return false;
    QString all;
    for (char c = kFirst; c <= kLast; ++c) all += QLatin1Char(c);
    QList<quint32> indexes = glyphs_.raw.glyphIndexesForString(all);
    QList<QPointF> advances = glyphs_.raw.advancesForGlyphIndexes(indexes);
    if (indexes.size() != all.size() || advances.size() != all.size()) {
        glyphs_.raw = QRawFont();
        return false;
    }
    for (qsizetype i = 0; i < all.size(); ++i) {
        glyphs_.index[static_cast<std::size_t>(i)] = indexes[i];
        glyphs_.advance[static_cast<std::size_t>(i)] = advances[i].x();
    }
    return true;
}

void HistoryDelegate::DrawEveryGlyph(QPainter& painter, const QPointF& at) const {
    if (!prepared_ || !glyphs_.raw.isValid()) return;
    constexpr int kQuarters = 4;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    // A line for each offset, each glyph apart from the next, so that all lie on the painter.
    qreal across = 0;
    for (qreal advance : glyphs_.advance) across = std::max(across, std::ceil(advance) + 1);
    qreal down = std::ceil(glyphs_.raw.ascent() + glyphs_.raw.descent());
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        for (std::size_t k = 0; k < glyphs_.index.size(); ++k) {
            if (glyphs_.index[k] == 0) continue;
            glyphs.append(glyphs_.index[k]);
            positions.append(QPointF(across * static_cast<qreal>(k) + quarter / qreal(kQuarters),
                                     down * quarter));
        }
    }
    QGlyphRun run;
    run.setRawFont(glyphs_.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(at + QPointF(0, std::ceil(glyphs_.raw.ascent())), run);
}

bool HistoryDelegate::Measure(const QString& text, qreal& width) const {
    width = 0;
    for (QChar c : text) {
        char16_t u = c.unicode();
        bool ours = u == ' ' || u == '-' || u == ',' || u == ':' || (u >= '0' && u <= '9');
        if (!ours || glyphs_.index[u - kFirst] == 0) return false;
        width += glyphs_.advance[u - kFirst];
    }
    return true;
}

void HistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The text's room, as the style lays an item's text out: its rectangle less a margin. The
    // rectangle does not depend on the text, which the style would lay out only to measure it.
    QString text = item.text;
    item.text.clear();
    QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    room.adjust(margin, 0, -margin, 0);
    qreal width = 0;
    if (!Prepare(item.font) || !Measure(text, width) || width > room.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The background, the selection and the focus as the style draws them, without the text.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    qreal x = 0;
    for (QChar c : text) {
        auto k = static_cast<std::size_t>(c.unicode() - kFirst);
        glyphs.append(glyphs_.index[k]);
        positions.append(QPointF(x, 0));
        x += glyphs_.advance[k];
    }
    QGlyphRun run;
    run.setRawFont(glyphs_.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);

    // Placed as the style places a laid-out line: across within the room by the alignment, the
    // line's whole-pixel height centred down it, the glyphs on the line's ascent.
    Qt::Alignment h = QStyle::visualAlignment(item.direction, item.displayAlignment);
    qreal left = h & Qt::AlignHCenter ? room.left() + (room.width() - width) / 2
                 : h & Qt::AlignRight ? room.left() + room.width() - width
                                      : room.left();
    int lineHeight = static_cast<int>(std::ceil(glyphs_.raw.ascent() + glyphs_.raw.descent()));
    QRect line = QStyle::alignedRect(item.direction, item.displayAlignment & Qt::AlignVertical_Mask,
                                     QSize(room.width(), lineHeight), room);
    qreal baseline = line.top() + glyphs_.raw.ascent();
    QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                 : item.state & QStyle::State_Active   ? QPalette::Active
                                                                       : QPalette::Inactive;
    bool selected = item.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawGlyphRun(QPointF(left, baseline), run);
    painter->restore();
}

}  // namespace tovi
