// Mounting and unmounting discs the way the desktop does: through udisks where it is installed
// (no root needed, the desktop's rules apply), else with the unmount call.

#include <errno.h>
#include <sys/mount.h>

#include <chrono>
#include <cstring>

#include "drive_letters.h"
#include "optical_drives_linux.h"
#include "platform/core/tool_runner.h"

namespace tovi::platform {
namespace {

// As long as the longest wait of the drive's own commands.
constexpr std::chrono::seconds kToolLimit{20};

}  // namespace

DiscMount LinuxOpticalDrives::MountDisc(char letter) {
    DiscMount result;
    auto device = OpticalDevicePath(setup_.deviceFolder, letter);
    if (!device || !IsOpticalDrive(letter)) {
        result.failure = DiscMount::Failure::NoDrive;
        return result;
    }
    auto points = MountPoints(*device);
    if (points.empty()) {
        auto udisksctl = FindOnPath("udisksctl");
        if (!udisksctl) {
            result.failure = DiscMount::Failure::NoMounter;
            return result;
        }
        ToolRun run = RunTool(*udisksctl, {"mount", "-b", *device}, kToolLimit);
        points = MountPoints(*device);
        if (points.empty()) {
            result.failure = DiscMount::Failure::Refused;
            result.reason =
                run.Succeeded() ? "the mount table shows no mount of " + *device : run.Reason();
            return result;
        }
    }
    result.mountPoint = points.front();
    result.device = *device;
    return result;
}

bool LinuxOpticalDrives::UnmountDisc(char letter, std::string* reason) {
    auto device = OpticalDevicePath(setup_.deviceFolder, letter);
    if (!device) return true;
    auto points = MountPoints(*device);
    if (points.empty()) return true;
    std::string said;
    if (auto udisksctl = FindOnPath("udisksctl")) {
        ToolRun run = RunTool(*udisksctl, {"unmount", "-b", *device}, kToolLimit);
        if (!run.Succeeded()) said = run.Reason();
        points = MountPoints(*device);
    }
    // Whatever udisks left, or every mount without it; the latest first, as they stack.
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        if (::umount2(it->c_str(), UMOUNT_NOFOLLOW) != 0 && said.empty())
            said = std::strerror(errno);
    if (MountPoints(*device).empty()) return true;
    if (reason) *reason = said.empty() ? std::strerror(EBUSY) : said;
    return false;
}

}  // namespace tovi::platform
