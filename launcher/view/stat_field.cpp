#include "stat_field.h"

#include "control_id.h"

namespace tovi {

void StatField::CreateAt(int x, int y, int width, int height, QWidget* parent, int id) {
    setParent(parent);
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setGeometry(x, y, width, height);
    SetControlId(this, id);
    show();
}

}  // namespace tovi
