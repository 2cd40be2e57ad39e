#pragma once
// Records every file request and answers from a script: a chosen path, or a cancel.

#include <deque>
#include <initializer_list>

#include "platform/core/file_chooser.h"

namespace tovi::platform {

class FakeFileChooser final : public FileChooser {
public:
    std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) override;

    // Answers for the next requests, in order (nullopt: cancelled); a request beyond them is
    // cancelled and counted.
    void Answer(std::initializer_list<std::optional<std::string>> answers) {
        answers_.insert(answers_.end(), answers);
    }
    std::vector<OpenFileRequest> requests;
    int unexpectedRequests = 0;

private:
    std::deque<std::optional<std::string>> answers_;
};

}  // namespace tovi::platform
