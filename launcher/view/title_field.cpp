#include "title_field.h"

#include <QEvent>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>

namespace tovi {

TitleField::TitleField(int k, QWidget* form, const QRect& rect) : QLineEdit(form) {
    setObjectName(QStringLiteral("titleField%1").arg(k));
    setReadOnly(true);
    // The Tab key goes from the game buttons to the tabs; a click still focuses the field, so
    // its text can be copied.
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignCenter);
    setGeometry(rect);
    SetLooks(FormColoursFor(palette()).titles);
}

void TitleField::SetLooks(const std::array<TitleLook, 3>& looks) {
    looks_ = looks;
    SetStyle(style_);
}

void TitleField::SetStyle(Style style) {
    const TitleLook& s = looks_[static_cast<std::size_t>(style)];
    QPalette p = palette();
    p.setColor(QPalette::Text, s.text);
    p.setColor(QPalette::Base, s.background);
    setPalette(p);
    // Only the weight is the field's own; the face and size stay the form's. A bold title may
    // no longer fit: the font's change fits it again.
    QFont weight;
    weight.setBold(s.bold);
    setFont(weight);
    style_ = style;
}

void TitleField::SetTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    Fit();
}

void TitleField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    Fit();
}

void TitleField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Fit();
}

QString TitleField::FittedTitle(const QString& title) {
    // The room the line edit draws its text in without scrolling it: the style's contents
    // rectangle less its own margins of 2 pixels a side, the cursor's pixel and the glyphs'
    // bearings.
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    contents = contents.marginsRemoved(textMargins());
    QFontMetrics metrics = fontMetrics();
    int room = contents.width() - 2 * 2 - 1 - std::max(0, -metrics.minLeftBearing()) -
               std::max(0, -metrics.minRightBearing());
    room = std::max(room, 0);
    if (room != fittedRoom_ || font() != fittedFont_) {
        fittings_.clear();
        fittedRoom_ = room;
        fittedFont_ = font();
    }
    auto fitted = std::find_if(fittings_.begin(), fittings_.end(),
                               [&title](const Fitting& f) { return f.title == title; });
    if (fitted != fittings_.end()) return fitted->shown;
    QString shown = metrics.elidedText(title, Qt::ElideRight, room);
    if (fittings_.size() == kMostFittings) fittings_.erase(fittings_.begin());
    fittings_.push_back({title, shown});
    return shown;
}

void TitleField::PrepareTitle(const QString& title) { FittedTitle(title); }

void TitleField::Fit() {
    QString shown = FittedTitle(title_);
    if (text() != shown) setText(shown);
    // The beginning shows even where a line edit would scroll to the cursor at the end.
    setCursorPosition(0);
    QString tip = shown == title_ ? QString() : title_;
    if (toolTip() != tip) setToolTip(tip);
}

}  // namespace tovi
