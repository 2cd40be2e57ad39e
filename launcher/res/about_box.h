#pragma once
// "Tovi のﾊﾞｰｼﾞｮﾝ情報": the launcher's about box, as its template lays it out.

#include "platform/qt/about_dialog.h"

namespace tovi::res {

platform::AboutBox LauncherAboutBox();

}  // namespace tovi::res
