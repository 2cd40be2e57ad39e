/*
 * Each send is recorded, then answered with the oldest result scripted for its exact text, or with
 * a default Result once none is left.
 */
#include "fake_cd_commands.h"

namespace tovi::platform {

void FakeCdCommands::Script(const std::string& command, const std::vector<Result>& results) {
    auto& queue = script_[command];
    // Scripting a command again adds behind the results still waiting.
    queue.insert(queue.end(), results.begin(), results.end());
}

int FakeCdCommands::Send(const std::string& command, std::string* reply) {
    sent_.push_back(command);
    withReply_.push_back(reply != nullptr);
    Result r;
    auto it = script_.find(command);
    if (it != script_.end() && !it->second.empty()) {
        r = it->second.front();
        it->second.pop_front();
    }
    if (reply) *reply = r.reply;
    return r.code;
}

std::vector<std::string> FakeCdCommands::TakeSent() {
    std::vector<std::string> taken;
    taken.swap(sent_);
    // Entry i of both lists describes the same send, so they are emptied together.
    withReply_.clear();
    return taken;
}

std::string FakeCdCommands::ErrorText(int code) { return "error " + std::to_string(code); }

}  // namespace tovi::platform
