#pragma once
// A figure's value: read-only, right-aligned.

#include <QLineEdit>

namespace tovi {

class StatField : public QLineEdit {
public:
    // At `rect` on the form, named `name`.
    StatField(QWidget* form, const QRect& rect, const QString& name);
};

}  // namespace tovi
