/*
 * Looks the icon up by its resource path on each call.
 */
#include "app_icon.h"

#include "platform/qt/resource_icon.h"

namespace tovi::res {

QIcon AppIcon() { return platform::IconFromResources(QStringLiteral(":/icons/tovi")); }

}  // namespace tovi::res
