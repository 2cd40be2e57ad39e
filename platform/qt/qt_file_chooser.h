#pragma once
// Files chosen in Qt's own file dialog rather than the desktop's: only it takes the filter that
// shows executable files by their permission rather than their name, and both ways look alike.

#include "platform/core/file_chooser.h"

namespace tovi::platform {

class QtFileChooser final : public FileChooser {
public:
    std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const SaveFileRequest& request) override;
};

}  // namespace tovi::platform
