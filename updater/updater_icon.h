#pragma once
// The updater's own icon, for its window, its about box and its menu entry, in all its sizes:
// drawn as updater/icons/tovi-mig110.svg, of the launcher's family, its PNG sizes made by the
// build.

#include <QIcon>

namespace tovi::updater {

QIcon UpdaterIcon();

}  // namespace tovi::updater
