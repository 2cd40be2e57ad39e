/*
 * Returns the about box as plain data and creates no widget here; its sizes and positions match
 * those AboutDialog lays out in dialog units.
 */
#include "about_box.h"

#include "app_icon.h"

namespace tovi::res {

platform::AboutBox LauncherAboutBox() {
    return {QStringLiteral("Tovi のﾊﾞｰｼﾞｮﾝ情報"),
            {222, 55},
            AppIcon(),
            {15, 15},
            {{QStringLiteral("Tovi Version 1.25"), {45, 10, 120, 10}, Qt::AlignCenter},
             {QStringLiteral("- The Game Launcher -"), {45, 25, 120, 10}, Qt::AlignCenter}},
            {165, 20, 50, 14}};
}

}  // namespace tovi::res
