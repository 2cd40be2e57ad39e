#include "title_field.h"

#include <QColor>
#include <array>

namespace tovi {
namespace {
struct FieldStyle {
    QColor text;
    bool bold;
    QColor background;
};

// Indexed by TitleField::Style.
const std::array<FieldStyle, 3> kStyles = {{
    {QColor(100, 110, 120), false, QColor(220, 230, 240)},
    {QColor(60, 150, 200), true, QColor(240, 255, 255)},
    {QColor(150, 60, 200), true, QColor(255, 245, 250)},
}};
}  // namespace

TitleField::TitleField(int k, QWidget* form, const QRect& rect) : QLineEdit(form) {
    setObjectName(QStringLiteral("titleField%1").arg(k));
    setReadOnly(true);
    // The Tab key goes from the game buttons to the tabs; a click still focuses the field, so
    // its text can be copied.
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignCenter);
    setGeometry(rect);
    SetStyle(Style::Normal);
}

void TitleField::SetStyle(Style style) {
    const FieldStyle& s = kStyles[static_cast<std::size_t>(style)];
    QPalette p = palette();
    p.setColor(QPalette::Text, s.text);
    p.setColor(QPalette::Base, s.background);
    setPalette(p);
    // Only the weight is the field's own; the face and size stay the form's.
    QFont weight;
    weight.setBold(s.bold);
    setFont(weight);
    style_ = style;
}

}  // namespace tovi
