#include "stat_field.h"

namespace tovi {

StatField::StatField(QWidget* form, const QRect& rect, const QString& name) : QLineEdit(form) {
    setObjectName(name);
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setGeometry(rect);
}

}  // namespace tovi
