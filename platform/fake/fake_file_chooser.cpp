/*
 * Both kinds of request are recorded in lists of their own, then draw on one queue of answers.
 */
#include "fake_file_chooser.h"

namespace tovi::platform {

std::optional<std::string> FakeFileChooser::ChooseFileToOpen(const OpenFileRequest& request) {
    requests_.push_back(request);
    return NextAnswer();
}

std::optional<std::string> FakeFileChooser::ChooseFileToSave(const SaveFileRequest& request) {
    saveRequests_.push_back(request);
    return NextAnswer();
}

std::optional<std::string> FakeFileChooser::NextAnswer() {
    if (answers_.empty()) {
        ++unexpected_;
        return std::nullopt;
    }
    // This may itself be nullopt, a scripted cancel, which does not count as unexpected.
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::vector<OpenFileRequest> FakeFileChooser::TakeRequests() {
    std::vector<OpenFileRequest> taken;
    taken.swap(requests_);
    return taken;
}

}  // namespace tovi::platform
