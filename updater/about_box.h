#pragma once
// "Mig110のﾊﾞｰｼﾞｮﾝ情報": the updater's about box, as its template lays it out.

#include "platform/qt/about_dialog.h"

namespace tovi::updater {

platform::AboutBox UpdaterAboutBox();

}  // namespace tovi::updater
