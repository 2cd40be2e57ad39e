#pragma once
// The application icon of the window, the about box and the menu entry, in all
// its sizes: drawn as launcher/res/icons/tovi.svg, its PNG sizes made by the build.

#include <QIcon>

namespace tovi::res {

QIcon AppIcon();

}  // namespace tovi::res
