/*
 * Records each path asked for and decides by its ending alone, without opening a file.
 */
#include "fake_icon_source.h"

namespace tovi::platform {

IconHandle FakeIconSource::Extract(const std::string& cp932Path) {
    extracted_.push_back(cp932Path);
    auto endsWith = [&](const char* ext) {
        std::string e(ext);
        // Checked first, since the subtraction below would wrap for a shorter path.
        return cp932Path.size() >= e.size() &&
               cp932Path.compare(cp932Path.size() - e.size(), e.size(), e) == 0;
    };
    if (endsWith(".ico") || endsWith(".png")) return std::make_shared<FakeIcon>(cp932Path);
    return nullptr;
}

}  // namespace tovi::platform
