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
    // The requests since the last take, in order.
    std::vector<OpenFileRequest> TakeRequests();
    // How many requests came beyond the scripted answers.
    int UnexpectedRequests() const { return unexpected_; }

private:
    std::deque<std::optional<std::string>> answers_;
    std::vector<OpenFileRequest> requests_;
    int unexpected_ = 0;
};

}  // namespace tovi::platform
