#pragma once
// Controls of the updater's dialogs, each placed at its rectangle in dialog units.

#include <QRect>
#include <QString>

#include "platform/qt/dialog_units.h"

class QLabel;
class QPushButton;
class QWidget;

namespace tovi::updater {

// `units` is x, y, width and height in dialog units.
QLabel* AddStatic(QWidget* dialog, const platform::DialogUnits& du, const QString& text,
                  QRect units, Qt::Alignment alignment);
QPushButton* AddButton(QWidget* dialog, const platform::DialogUnits& du, const QString& text,
                       QRect units);

}  // namespace tovi::updater
