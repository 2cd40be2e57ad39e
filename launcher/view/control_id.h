#pragma once
// A control's id on Qt: kept as a property and, where the string table names it, as the
// object name, so commands and tests can find a control the way the form numbers it.

class QWidget;

namespace tovi {

void SetControlId(QWidget* control, int id);
// 0 for a widget that was given none.
int ControlId(const QWidget* control);

}  // namespace tovi
