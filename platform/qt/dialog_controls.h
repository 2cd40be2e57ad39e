#pragma once
// Controls of a dialog template, each placed at its rectangle in dialog units of the dialog's
// font.

#include <QRect>
#include <QString>

#include "dialog_units.h"

class QLabel;
class QPushButton;
class QWidget;

namespace tovi::platform {

// `units` is x, y, width and height in dialog units. A static text is plain text, never markup.
QLabel* AddStatic(QWidget* dialog, const DialogUnits& du, const QString& text, QRect units,
                  Qt::Alignment alignment);
QPushButton* AddButton(QWidget* dialog, const DialogUnits& du, const QString& text, QRect units);

}  // namespace tovi::platform
