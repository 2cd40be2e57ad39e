#pragma once
// The application icon (IDR_MAINFRAME) as XPM data, which the window turns into a picture.

namespace tovi::res {

const char* const* AppIconXpm();

}  // namespace tovi::res
