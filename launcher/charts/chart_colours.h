#pragma once
// The colours the pictures paint with, in the launcher's blues.

#include <QColor>

namespace tovi::chart_colours {

inline const QColor kBackground(235, 240, 245);  // the history list's
inline const QColor kFrame(160, 170, 185);
inline const QColor kGrid(205, 212, 222);
inline const QColor kText(40, 40, 40);
inline const QColor kFaintText(120, 125, 135);
inline const QColor kBar(110, 140, 210);
inline const QColor kStrongBar(0, 10, 200);  // the chosen title's blue
inline const QColor kChosenRow(210, 222, 245);

}  // namespace tovi::chart_colours
