#pragma once
// Opening through Qt's desktop services, which hand a file's URL to xdg-open.

#include "platform/core/desktop_opener.h"

namespace tovi::platform {

class QtDesktopOpener final : public DesktopOpener {
public:
    bool Open(const std::string& path) override;
    bool OpenIn(const std::string& path, const std::string& workingFolder) override;
};

}  // namespace tovi::platform
