#pragma once
// A virtual X display of the test's own (Xvfb), for the launcher's real window: the platform a
// user's desktop gives it, with its theme, input method and D-Bus connections, none of which
// Qt's offscreen platform brings along.

#include <sys/types.h>

#include <string>

namespace tovi::test {

class XDisplay {
public:
    // Starts the server on a display no other one uses.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // ":N", or empty when no display could be started (no Xvfb on the machine).
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace tovi::test
