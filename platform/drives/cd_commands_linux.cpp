#include <climits>  // <linux/cdrom.h> uses INT_MAX without including it
// clang-format off
#include <linux/cdrom.h>
// clang-format on
#include <errno.h>
#include <unistd.h>

#include <cctype>
#include <sstream>
#include <vector>

#include "cd_commands.h"

namespace tovi::platform {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The command's words; keywords compare without regard to letter case.
std::vector<std::string> Words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "D:\" (or "D:", "D:/") to its drive letter; 0 for a text of another form.
char DriveLetter(const std::string& device) {
    if (device.size() < 2 || device.size() > 3 || device[1] != ':') return 0;
    if (device.size() == 3 && device[2] != '\\' && device[2] != '/') return 0;
    return device[0];
}

// A trailing "wait" asks to return when the operation is done, which every ioctl here does.
void DropWait(std::vector<std::string>& w) {
    if (!w.empty() && Lower(w.back()) == "wait") w.pop_back();
}

}  // namespace

LinuxCdCommands::LinuxCdCommands(DriveSetup setup) : drives_(std::move(setup)) {}

LinuxCdCommands::~LinuxCdCommands() {
    for (auto& [alias, drive] : open_) ::close(drive.fd);
}

int LinuxCdCommands::Send(const std::string& command, std::string* reply) {
    auto w = Words(command);
    if (w.empty()) return kUnknownCommand;
    std::string verb = Lower(w[0]);
    if (verb == "open") {
        std::string type, alias;
        for (std::size_t i = 2; i + 1 < w.size(); i += 2) {
            std::string key = Lower(w[i]);
            if (key == "type")
                type = Lower(w[i + 1]);
            else if (key == "alias")
                alias = Lower(w[i + 1]);
            else
                return kBadParameter;
        }
        if (w.size() < 2 || w.size() % 2 != 0 || alias.empty()) return kBadParameter;
        return Open(w[1], type, alias);
    }
    if (verb != "set" && verb != "status" && verb != "close") return kUnknownCommand;
    if (w.size() < 2) return kBadParameter;
    auto it = open_.find(Lower(w[1]));
    if (it == open_.end()) return kNotOpen;
    auto [fd, letter] = it->second;
    DropWait(w);
    std::string what;
    for (std::size_t i = 2; i < w.size(); ++i) what += (i > 2 ? " " : "") + Lower(w[i]);

    if (verb == "close") {
        if (!what.empty()) return kBadParameter;
        open_.erase(it);
        return ::close(fd) == 0 ? 0 : kDeviceError + errno;
    }
    if (verb == "status") return Status(fd, what, reply);
    unsigned long request;
    if (what == "door open") {
        // A failed unmount shows as the tray's own refusal below.
        drives_.UnmountDisc(letter, nullptr);
        request = CDROMEJECT;
    } else if (what == "door closed") {
        request = CDROMCLOSETRAY;
    } else {
        return kBadParameter;
    }
    int answer = drives_.Call(fd, request, 0);
    return answer < 0 ? kDeviceError - answer : 0;
}

int LinuxCdCommands::Open(const std::string& device, const std::string& type,
                          const std::string& alias) {
    if (type != "cdaudio") return kNotCdDrive;
    char letter = DriveLetter(device);
    if (!letter) return kNotCdDrive;
    if (open_.count(alias)) return kAliasInUse;
    int fd = drives_.OpenDevice(letter);
    if (fd == -ENODEV) return kNotCdDrive;
    if (fd < 0) return kDeviceError - fd;
    open_[alias] = {fd, letter};
    return 0;
}

int LinuxCdCommands::Status(int fd, const std::string& item, std::string* reply) {
    if (item != "media present" && item != "ready") return kBadParameter;
    int status = drives_.Call(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
    if (status < 0) return kDeviceError - status;
    // A disc that the drive has read is both present and ready; a drive still spinning up or
    // reading the disc is neither yet, and the caller tries again.
    if (reply) *reply = status == CDS_DISC_OK ? "true" : "false";
    return 0;
}

}  // namespace tovi::platform
