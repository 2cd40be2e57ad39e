#include "cd_drive.h"

#include <optional>
#include <string>

#include "platform/core/cp932.h"

namespace tovi {
namespace {
constexpr int kTrayTravelMs = 1500;
constexpr int kRetryMs = 1000;
constexpr int kTries = 10;
constexpr std::size_t kReplyBuffer = 255;  // the reply keeps one byte for its terminator
constexpr const char* kNoDiscQuestion = "メディアが入っていない可能性があります。続けますか？";

std::string OpenCommand(char drive, const char* type) {
    return std::string("open ") + drive + ":\\ type " + type + " alias Drive";
}
}  // namespace

bool CdDrive::Send(const std::string& command, std::string* reply) {
    int code = commands_.Send(command, reply);
    if (reply && reply->size() >= kReplyBuffer) reply->resize(kReplyBuffer - 1);
    if (code == 0) return true;
    Report(code);
    return false;
}

void CdDrive::Report(int code) {
    std::string text = commands_.ErrorText(code);
    platform::BusyPause pause(busy_);
    prompter_.Show(text);
}

bool CdDrive::Close(std::string* reply) { return Send("close Drive", reply); }

bool CdDrive::OpenTray(char drive) {
    platform::BusyScope busy(busy_);
    if (!Send(OpenCommand(drive, "cdaudio"))) return false;
    int code = commands_.Send("set Drive door open", nullptr);
    sleeper_.Sleep(kTrayTravelMs);  // whatever the result: the tray needs the time to come out
    if (code != 0) {
        Report(code);
        commands_.Send("close Drive", nullptr);
        return false;
    }
    return Close();
}

bool CdDrive::CloseTray(char drive) {
    platform::BusyScope busy(busy_);
    if (!Send(OpenCommand(drive, "CDAudio"))) return false;
    if (!Send("set Drive door closed wait")) {
        commands_.Send("close Drive", nullptr);
        return false;
    }
    return Close();
}

std::optional<bool> CdDrive::PollStatus(const std::string& command) {
    std::string reply;
    for (int i = 0; i < kTries; ++i) {
        if (!Send(command, &reply)) {
            commands_.Send("close Drive", &reply);
            return std::nullopt;
        }
        if (reply == "true") return true;
        sleeper_.Sleep(kRetryMs);
    }
    return false;
}

bool CdDrive::AskToGoOn() {
    platform::BusyPause pause(busy_);
    return prompter_.Ask(platform::Cp932(kNoDiscQuestion));
}

bool CdDrive::CheckMedia(char drive) {
    platform::BusyScope busy(busy_);
    std::string reply;
    if (!Send(OpenCommand(drive, "CDAudio"), &reply)) return false;
    auto disc = PollStatus("status Drive media present wait");
    if (!disc) return false;
    if (!*disc && !AskToGoOn()) {
        commands_.Send("close Drive", &reply);
        return false;
    }
    // Whether or not the drive became ready, the user's game goes ahead.
    if (!PollStatus("status Drive ready wait")) return false;
    return Close(&reply);
}

}  // namespace tovi
