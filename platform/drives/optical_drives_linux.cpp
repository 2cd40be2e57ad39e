#include <climits>  // <linux/cdrom.h> uses INT_MAX without including it
// clang-format off
#include <linux/cdrom.h>
// clang-format on
#include <errno.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include "drive_letters.h"
#include "mount_table.h"
#include "optical_drives_linux.h"
#include "platform/core/unique_fd.h"

namespace tovi::platform {
namespace {

// Two names of one device: device nodes by their device number, anything else by its inode
// (a link and its target).
bool SameDevice(const struct stat& a, const struct stat& b) {
    if (S_ISBLK(a.st_mode) && S_ISBLK(b.st_mode)) return a.st_rdev == b.st_rdev;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

int IoctlDriveControl::Call(int fd, unsigned long request, unsigned long argument) {
    int answer = ::ioctl(fd, request, argument);
    return answer < 0 ? -errno : answer;
}

LinuxOpticalDrives::LinuxOpticalDrives(DriveSetup setup)
    : setup_(std::move(setup)), control_(setup_.control ? *setup_.control : ioctls_) {}

int LinuxOpticalDrives::OpenDevice(char letter) {
    auto device = OpticalDevicePath(setup_.deviceFolder, letter);
    if (!device) return -ENODEV;
    // Without O_NONBLOCK an empty drive or an open tray would refuse to open at all.
    int fd = ::open(device->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? -ENODEV : -errno;
    if (Call(fd, CDROM_GET_CAPABILITY, 0) < 0) {
        ::close(fd);
        return -ENODEV;
    }
    return fd;
}

int LinuxOpticalDrives::Call(int fd, unsigned long request, unsigned long argument) {
    return control_.Call(fd, request, argument);
}

bool LinuxOpticalDrives::IsOpticalDrive(char letter) {
    UniqueFd fd(OpenDevice(letter));
    return fd.IsOpen();
}

std::optional<std::string> LinuxOpticalDrives::FindMountPoint(char letter) {
    auto device = OpticalDevicePath(setup_.deviceFolder, letter);
    if (!device) return std::nullopt;
    auto mounts = MountPoints(*device);
    if (mounts.empty()) return std::nullopt;
    return mounts.front();
}

std::vector<std::string> LinuxOpticalDrives::MountPoints(const std::string& device) {
    std::vector<std::string> points;
    struct stat drive {};
    auto table = ReadMountTable(setup_.mountTable);
    if (!table || ::stat(device.c_str(), &drive) != 0) return points;
    for (const auto& mount : ParseMountTable(*table)) {
        // Only a path can name the drive; "tmpfs" or "server:/share" never do.
        struct stat source {};
        if (!mount.source.empty() && mount.source.front() == '/' &&
            ::stat(mount.source.c_str(), &source) == 0 && SameDevice(drive, source))
            points.push_back(mount.mountPoint);
    }
    return points;
}

}  // namespace tovi::platform
