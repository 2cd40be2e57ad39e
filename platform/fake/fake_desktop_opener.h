#pragma once
// Records every open with the working folder it was given; every open answers `result`.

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
        opened.push_back({path, {}});
        return result;
    }
    bool OpenIn(const std::string& path, const std::string& workingFolder) override {
        opened.push_back({path, workingFolder});
        return result;
    }

    std::vector<Opened> opened;
    bool result = true;
};

}  // namespace tovi::platform
