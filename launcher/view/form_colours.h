#pragma once
// The colours the form paints with.

#include <QColor>

namespace tovi::colours {

inline const QColor kFormBackground(220, 225, 230);
// The captions, the figures and the game buttons: their ground and their text.
inline const QColor kStaticBrush(240, 245, 255);
inline const QColor kControlText(0, 10, 200);
inline const QColor kListBackground(235, 240, 245);

}  // namespace tovi::colours
