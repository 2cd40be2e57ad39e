#pragma once
// A statistics value: read-only, right-aligned.

#include <QLineEdit>

namespace tovi {

class StatField : public QLineEdit {
public:
    StatField() = default;
    virtual void CreateAt(int x, int y, int width, int height, QWidget* parent, int id);
};

}  // namespace tovi
