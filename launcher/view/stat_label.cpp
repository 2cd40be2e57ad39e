/*
 * Builds a caption entirely in its constructor; the plain text format keeps markup characters in
 * the text literal.
 */
#include "stat_label.h"

namespace tovi {

StatLabel::StatLabel(const QString& text, QWidget* form, const QRect& rect) : QLabel(form) {
    setText(text);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    setGeometry(rect);
}

}  // namespace tovi
