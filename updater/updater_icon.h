#pragma once
// The updater's own icon, for its window and its about box.

#include <QIcon>

namespace tovi::updater {

QIcon UpdaterIcon();

}  // namespace tovi::updater
