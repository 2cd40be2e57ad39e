#pragma once
// The system's font configuration read on a thread of its own while the launcher starts.
// Reading it is most of what the first text drawn costs; done here, it overlaps the
// application's set-up instead of following it. fontconfig is not to be set up from two threads
// at once: a Qt that asks for it meanwhile reads the whole configuration a second time beside
// this thread, and the application's end destroys the configuration, whichever thread is still
// reading it. So Wait() comes before anything can lay out a text (the first message or window),
// and at the latest before the application object goes.

#include <thread>

namespace tovi::platform {

class FontSetUpAhead {
public:
    FontSetUpAhead();
    ~FontSetUpAhead();
    FontSetUpAhead(const FontSetUpAhead&) = delete;
    FontSetUpAhead& operator=(const FontSetUpAhead&) = delete;

    // Returns once the configuration is read; at once after the first time.
    void Wait();

private:
    std::thread thread_;
};

}  // namespace tovi::platform
