#pragma once
// The system's font configuration read on a thread of its own while the launcher starts.
// Reading it is most of what the first text drawn costs; done here, it overlaps the
// application's set-up and the catalogue's loading instead of following them. fontconfig makes
// its configuration once, whichever thread asks first, so the window's own use needs no wait.

#include <thread>

namespace tovi::platform {

class FontSetUpAhead {
public:
    FontSetUpAhead();
    ~FontSetUpAhead();
    FontSetUpAhead(const FontSetUpAhead&) = delete;
    FontSetUpAhead& operator=(const FontSetUpAhead&) = delete;

private:
    std::thread thread_;
};

}  // namespace tovi::platform
