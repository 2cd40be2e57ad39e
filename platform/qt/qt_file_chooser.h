#pragma once
// Files to open chosen in Qt's own file dialog rather than the desktop's: only it takes the
// filter that shows executable files by their permission rather than their name.

#include "platform/core/file_chooser.h"

namespace tovi::platform {

class QtFileChooser final : public FileChooser {
public:
    std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) override;
};

}  // namespace tovi::platform
