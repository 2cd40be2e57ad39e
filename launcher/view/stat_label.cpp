#include "stat_label.h"

#include "control_id.h"

namespace tovi {

void StatLabel::Create(const QString& text, const QRect& rect, QWidget* parent, int id) {
    setParent(parent);
    setText(text);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    setGeometry(rect);
    SetControlId(this, id);
    show();
}

}  // namespace tovi
