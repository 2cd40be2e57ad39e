#pragma once
// The caption beside a figure's value: sunken, centred both ways.

#include <QLabel>

namespace tovi {

class StatLabel : public QLabel {
public:
    // At `rect` on the form.
    StatLabel(const QString& text, QWidget* form, const QRect& rect);
};

}  // namespace tovi
