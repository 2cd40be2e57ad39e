#pragma once
// A scripted drive: every command sent is recorded, and each exact command answers from its own
// queue of results; an unscripted command succeeds with the reply "true".

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/drives/cd_commands.h"

namespace tovi::platform {

class FakeCdCommands final : public CdCommands {
public:
    struct Result {
        int code = 0;
        std::string reply = "true";
    };
    // Results for the next sends of `command`, in order.
    void Script(const std::string& command, const std::vector<Result>& results);

    int Send(const std::string& command, std::string* reply) override;
    // "error <code>", so a test can tell which failure was shown.
    std::string ErrorText(int code) override;

    // The commands sent since the last take, in order; and whether each was given a reply
    // buffer.
    std::vector<std::string> TakeSent();
    const std::vector<std::string>& Sent() const { return sent_; }
    const std::vector<bool>& WithReply() const { return withReply_; }

private:
    std::vector<std::string> sent_;
    std::vector<bool> withReply_;
    std::map<std::string, std::deque<Result>> script_;
};

}  // namespace tovi::platform
