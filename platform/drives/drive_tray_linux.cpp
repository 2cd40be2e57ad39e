// A drive's tray and disc through the cdrom ioctls, on the descriptor of its opened device.

#include <climits>  // <linux/cdrom.h> uses INT_MAX without including it
// clang-format off
#include <linux/cdrom.h>
// clang-format on
#include <errno.h>

#include "optical_drives_linux.h"
#include "platform/core/unique_fd.h"

namespace tovi::platform {
namespace {

std::optional<DriveFailure> FailureOf(int answer) {
    if (answer >= 0) return std::nullopt;
    return DriveFailure{DriveFailure::Cause::System, -answer};
}

}  // namespace

class LinuxOpticalDrives::Tray final : public OpenedDrive {
public:
    Tray(LinuxOpticalDrives& drives, char letter, int fd)
        : drives_(drives), letter_(letter), fd_(fd) {}

    std::optional<DriveFailure> OpenTray() override {
        // A disc that stays mounted shows as the tray's own refusal below.
        drives_.UnmountDisc(letter_, nullptr);
        return FailureOf(drives_.Call(fd_.Get(), CDROMEJECT, 0));
    }

    std::optional<DriveFailure> CloseTray() override {
        return FailureOf(drives_.Call(fd_.Get(), CDROMCLOSETRAY, 0));
    }

    DiscCheck CheckDisc() override {
        int status = drives_.Call(fd_.Get(), CDROM_DRIVE_STATUS, CDSL_CURRENT);
        return {FailureOf(status), status == CDS_DISC_OK};
    }

private:
    LinuxOpticalDrives& drives_;
    char letter_;
    UniqueFd fd_;
};

DriveOpening LinuxOpticalDrives::Open(char letter) {
    int fd = OpenDevice(letter);
    if (fd == -ENODEV) return {nullptr, {DriveFailure::Cause::NoDrive, 0}};
    if (fd < 0) return {nullptr, {DriveFailure::Cause::System, -fd}};
    return {std::make_unique<Tray>(*this, letter, fd), {}};
}

}  // namespace tovi::platform
