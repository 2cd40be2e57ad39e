#pragma once
// Button icons on Qt: an image file Qt can read shows that image, a Windows program its first
// icon; other files show none here, which the slot turns into the standard application icon.
// Paths are found the way a play finds its program: relative ones in the program folder,
// Windows ones through the Wine prefix of the launcher's environment.

#include <QIcon>

#include "platform/core/icon_source.h"
#include "platform/processes/program_resolver.h"

namespace tovi::platform {

class QtIcon final : public IconImage {
public:
    explicit QtIcon(QIcon i) : icon(std::move(i)) {}
    QIcon icon;
};

class QtIconSource final : public IconSource {
public:
    explicit QtIconSource(const ProgramResolver& programs) : programs_(programs) {}

    IconHandle Extract(const std::string& cp932Path) override;
    IconHandle StockApplication() override;

private:
    // The icon file's path in the file system's form.
    std::optional<std::string> IconFilePath(const std::string& cp932Path) const;

    const ProgramResolver& programs_;
    IconHandle stock_;
};

// The QIcon behind a handle; a null QIcon for none.
QIcon ToQIcon(const IconHandle& handle);

}  // namespace tovi::platform
