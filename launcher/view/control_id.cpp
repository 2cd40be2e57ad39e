/*
 * Stores a control's number in a dynamic property and reads it back.
 */
#include "control_id.h"

#include <QVariant>
#include <QWidget>

#include "launcher/res/string_table.h"

namespace tovi {
namespace {
constexpr const char* kProperty = "controlId";
}

void SetControlId(QWidget* control, int id) {
    control->setProperty(kProperty, id);
    if (const char* name = res::LoadString(id)) control->setObjectName(QString::fromUtf8(name));
}

// An unset property gives an invalid QVariant, whose toInt() is 0.
int ControlId(const QWidget* control) { return control->property(kProperty).toInt(); }

}  // namespace tovi
