#pragma once
// The caption beside a statistics value: sunken, centred both ways.

#include <QLabel>
#include <QRect>

namespace tovi {

class StatLabel : public QLabel {
public:
    StatLabel() = default;
    void Create(const QString& text, const QRect& rect, QWidget* parent, int id);
};

}  // namespace tovi
