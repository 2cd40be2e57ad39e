/*
 * Creates a label or button as a child of the given dialog and places it at its unit rectangle
 * turned into pixels; the dialog, as Qt parent, deletes it.
 */
#include "dialog_controls.h"

#include <QLabel>
#include <QPushButton>

namespace tovi::platform {
namespace {
QRect Pixels(const DialogUnits& du, QRect units) {
    return du.Rect(units.x(), units.y(), units.width(), units.height());
}
}  // namespace

QLabel* AddStatic(QWidget* dialog, const DialogUnits& du, const QString& text, QRect units,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, dialog);
    // Left to itself, a QLabel guesses the format and renders text that looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(Pixels(du, units));
    return label;
}

QPushButton* AddButton(QWidget* dialog, const DialogUnits& du, const QString& text, QRect units) {
    auto* button = new QPushButton(text, dialog);
    button->setGeometry(Pixels(du, units));
    return button;
}

}  // namespace tovi::platform
