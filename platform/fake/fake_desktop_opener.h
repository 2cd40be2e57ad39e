#pragma once
// Records every open with the working folder it was given; every open succeeds until the test
// says otherwise.

#include <string>
#include <vector>

#include "platform/core/desktop_opener.h"

namespace tovi::platform {

class FakeDesktopOpener final : public DesktopOpener {
public:
    struct Opened {
        std::string path;
        std::string workingFolder;  // empty for Open

        bool operator==(const Opened&) const = default;
    };
    bool Open(const std::string& path) override {
        opened_.push_back({path, {}});
        return succeeds_;
    }
    bool OpenIn(const std::string& path, const std::string& workingFolder) override {
        opened_.push_back({path, workingFolder});
        return succeeds_;
    }

    // From now on every open fails, as a desktop without a program for the file does.
    void FailOpens() { succeeds_ = false; }
    // The opens since the last take, in order.
    std::vector<Opened> TakeOpened() {
        std::vector<Opened> taken;
        taken.swap(opened_);
        return taken;
    }

private:
    std::vector<Opened> opened_;
    bool succeeds_ = true;
};

}  // namespace tovi::platform
