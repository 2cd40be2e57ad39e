/*
 * Sets the icon on the first call; the flag makes later calls return at once.
 */
#include "app_icon_later.h"

#include <QGuiApplication>

#include "launcher/res/app_icon.h"

namespace tovi {

void AppIconLater::Set() {
    if (set_) return;
    set_ = true;
    QGuiApplication::setWindowIcon(res::AppIcon());
}

}  // namespace tovi
