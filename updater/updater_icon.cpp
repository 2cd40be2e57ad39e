/*
 * Keeps the icon's Qt resource path in one place for its callers.
 */
#include "updater_icon.h"

#include "platform/qt/resource_icon.h"

namespace tovi::updater {

QIcon UpdaterIcon() { return platform::IconFromResources(QStringLiteral(":/icons/tovi-mig110")); }

}  // namespace tovi::updater
