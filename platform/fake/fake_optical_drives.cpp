#include "fake_optical_drives.h"

#include <cctype>

namespace tovi::platform {
namespace {

char Upper(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace

bool FakeOpticalDrives::IsOpticalDrive(char letter) { return drives.count(Upper(letter)) > 0; }

std::optional<std::string> FakeOpticalDrives::FindMountPoint(char letter) {
    auto it = mounted.find(Upper(letter));
    if (it == mounted.end()) return std::nullopt;
    return it->second;
}

DiscMount FakeOpticalDrives::MountDisc(char letter) {
    letter = Upper(letter);
    calls.push_back(std::string("mount ") + letter);
    DiscMount result;
    if (!IsOpticalDrive(letter)) {
        result.failure = DiscMount::Failure::NoDrive;
    } else if (auto now = FindMountPoint(letter)) {
        result.mountPoint = *now;
    } else if (auto place = mountable.find(letter); place != mountable.end()) {
        result.mountPoint = mounted[letter] = place->second;
    } else {
        result.failure = mountFailure;
        result.reason = mountReason;
    }
    return result;
}

bool FakeOpticalDrives::UnmountDisc(char letter, std::string* reason) {
    letter = Upper(letter);
    calls.push_back(std::string("unmount ") + letter);
    if (!mounted.count(letter)) return true;
    if (!unmountReason.empty()) {
        if (reason) *reason = unmountReason;
        return false;
    }
    mounted.erase(letter);
    return true;
}

}  // namespace tovi::platform
