#include "stat_field.h"

namespace tovi {

StatField::StatField(QWidget* form, const QRect& rect, const QString& name) : QLineEdit(form) {
    setObjectName(name);
    setReadOnly(true);
    // Taken by a click, to copy the figure, but no stop of the Tab key.
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setGeometry(rect);
}

}  // namespace tovi
