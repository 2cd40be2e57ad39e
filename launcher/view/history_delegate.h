#pragma once
// Paints the history list's texts, which hold only digits, blanks and the marks '-', ',' and
// ':', from glyphs looked up once for the list's font: no text is shaped while the rows are
// painted, which otherwise takes most of a refresh. A text that does not fit, or holds any other
// character, is painted the standard way.

#include <QRawFont>
#include <QStyledItemDelegate>
#include <array>

namespace tovi {

class HistoryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The glyphs of `font`, looked up the first time it is asked for; false when it lacks any.
    bool Prepare(const QFont& font) const;
    // Draws each glyph looked up by Prepare at every quarter of a pixel across, below and right
    // of `at`: the painter keeps a glyph's image for each such offset, made when first drawn.
    void DrawEveryGlyph(QPainter& painter, const QPointF& at) const;

private:
    static constexpr char kFirst = ' ';
    static constexpr char kLast = ':';
    struct Glyphs {
        QFont font;
        QRawFont raw;
        std::array<quint32, kLast - kFirst + 1> index{};
        std::array<qreal, kLast - kFirst + 1> advance{};
    };
    // The text's width in glyphs of the font; false when it holds another character.
    bool Measure(const QString& text, qreal& width) const;

    mutable Glyphs glyphs_;
    mutable bool prepared_ = false;
};

}  // namespace tovi
