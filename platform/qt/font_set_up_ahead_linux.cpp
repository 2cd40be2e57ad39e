/*
 * Runs FcInit on a separate thread; the destructor joins it, since destroying a joinable
 * std::thread terminates the program.
 */
#include <fontconfig/fontconfig.h>

#include "font_set_up_ahead.h"

namespace tovi::platform {

FontSetUpAhead::FontSetUpAhead() : thread_([] { FcInit(); }) {}

FontSetUpAhead::~FontSetUpAhead() { Wait(); }

void FontSetUpAhead::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace tovi::platform
