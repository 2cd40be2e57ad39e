#include "title_field.h"

#include <array>

#include "control_id.h"
#include "launcher/res/control_ids.h"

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

void TitleField::CreateAt(QWidget* parent, int x, int y, int width, int height) {
    setParent(parent);
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setGeometry(x, y, width, height);
    SetControlId(this, res::IDC_EDIT00 + index_);
    SetNormalStyle();
    show();
}

void TitleField::ApplyStyle(Style style) {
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
