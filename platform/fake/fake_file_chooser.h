#pragma once
// Records every file request and answers from a script: a chosen path, or a cancel. Requests to
// open and to save take their answers from the one script, in the order they come.

#include <deque>
#include <initializer_list>
#include <utility>

#include "platform/core/file_chooser.h"

namespace tovi::platform {

class FakeFileChooser final : public FileChooser {
public:
    std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const SaveFileRequest& request) override;

    // Answers for the next requests, in order (nullopt: cancelled); a request beyond them is
    // cancelled and counted.
    void Answer(std::initializer_list<std::optional<std::string>> answers) {
        answers_.insert(answers_.end(), answers);
    }
    // The requests since the last take, in order.
    std::vector<OpenFileRequest> TakeRequests();
    // How many requests came beyond the scripted answers.
    int UnexpectedRequests() const { return unexpected_; }
    // The requests to save since the last Take, in order.
    std::vector<SaveFileRequest> TakeSaveRequests() { return std::exchange(saveRequests_, {}); }

private:
    std::optional<std::string> NextAnswer();

    std::vector<SaveFileRequest> saveRequests_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<OpenFileRequest> requests_;
    int unexpected_ = 0;
};

}  // namespace tovi::platform
