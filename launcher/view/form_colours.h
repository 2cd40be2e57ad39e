#pragma once
// The colours the form paints with.

#include <QColor>

namespace tovi::colours {

inline const QColor kFormBackground(220, 225, 230);
inline const QColor kEditBrush(225, 230, 235);
inline const QColor kEditTextBack(230, 240, 245);
inline const QColor kStaticBrush(240, 245, 255);
inline const QColor kStaticTextBack(200, 240, 245);
inline const QColor kControlText(0, 10, 200);
inline const QColor kListBackground(235, 240, 245);

}  // namespace tovi::colours
