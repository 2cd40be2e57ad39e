// Disc images as udisks' loop devices: set up read-only, mounted the desktop's way (or where the
// desktop mounted the new device first), unmounted and deleted after the play.

#include <cctype>

#include "disc_images_linux.h"
#include "image_tools_linux.h"
#include "platform/core/small_file.h"

namespace tovi::platform {
namespace {

constexpr const char* kUdisks = "udisksctl";
constexpr int kUnmountTries = 10;

// "/dev/loop<n>": the only devices a record may make the launcher delete.
bool IsLoopDevice(const std::string& device) {
    const std::string prefix = "/dev/loop";
    if (device.size() <= prefix.size() || device.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < device.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(device[i]))) return false;
    return true;
}

// The device in "Mapped file <image> as /dev/loop3.": the last one named, since the image's own
// path may hold such a text.
std::optional<std::string> LoopDeviceIn(const std::string& said) {
    std::size_t at = said.rfind("/dev/loop");
    if (at == std::string::npos) return std::nullopt;
    std::size_t end = at + 9;
    while (end < said.size() && std::isdigit(static_cast<unsigned char>(said[end]))) ++end;
    std::string device = said.substr(at, end - at);
    if (!IsLoopDevice(device)) return std::nullopt;
    return device;
}

ToolRun Udisks(const std::vector<std::string>& arguments, std::chrono::milliseconds limit) {
    std::vector<std::string> all = arguments;
    all.push_back("--no-user-interaction");  // never a password prompt in the middle of a play
    return RunImageTool(kUdisks, all, limit);
}

}  // namespace

bool LinuxDiscImages::AttachLoop(const std::string& image, AttachOutcome& outcome) {
    ToolRun setUp = Udisks({"loop-setup", "-r", "-f", image}, setup_.toolLimit);
    if (!setUp.Succeeded()) {
        outcome.reason = ToolReason(kUdisks, setUp);
        return false;
    }
    auto loop = LoopDeviceIn(setUp.output);
    if (!loop) {
        outcome.reason = std::string(kUdisks) + ": no loop device in \"" + setUp.output + "\"";
        return false;
    }
    auto points = MountPointsOf(*loop);
    if (points.empty()) {
        ToolRun mount = Udisks({"mount", "-b", *loop}, setup_.toolLimit);
        // The desktop may have mounted the new device meanwhile: its mount serves as well.
        points = MountPointsOf(*loop);
        if (points.empty()) {
            outcome.reason = mount.Succeeded() ? "the mount table shows no mount of " + *loop
                                               : ToolReason(kUdisks, mount);
            Udisks({"loop-delete", "-b", *loop}, setup_.toolLimit);
            return false;
        }
    }
    outcome.attached.way = AttachedImage::Way::Loop;
    outcome.attached.loopDevice = *loop;
    outcome.attached.mountPoint = points.front();
    return true;
}

std::optional<std::string> LinuxDiscImages::LoopBackingFile(const std::string& loopDevice) {
    std::string name = loopDevice.substr(loopDevice.rfind('/') + 1);
    SmallFile file =
        ReadSmallFile(setup_.blockDevices + "/" + name + "/loop/backing_file", 8192, Links::Follow);
    if (file.status != SmallFile::Status::Read) return std::nullopt;
    if (!file.bytes.empty() && file.bytes.back() == '\n') file.bytes.pop_back();
    return file.bytes;
}

DetachOutcome LinuxDiscImages::DetachLoop(const AttachedImage& attached) {
    if (!IsLoopDevice(attached.loopDevice)) return {true, {}};
    auto backing = LoopBackingFile(attached.loopDevice);
    // Gone already, or the device now serves another file: nothing of ours is left on it.
    if (!backing || (*backing != attached.image && *backing != attached.image + " (deleted)"))
        return {true, {}};
    for (int tries = 0; !MountPointsOf(attached.loopDevice).empty(); ++tries) {
        if (tries == kUnmountTries) {
            // Still busy: unmounted lazily, it goes once the last file on it is closed.
            ToolRun last =
                Udisks({"unmount", "-b", attached.loopDevice, "--force"}, setup_.toolLimit);
            if (!MountPointsOf(attached.loopDevice).empty())
                return {false, ToolReason(kUdisks, last)};
            break;
        }
        if (tries > 0) Pause();
        Udisks({"unmount", "-b", attached.loopDevice}, setup_.toolLimit);
    }
    ToolRun removed = Udisks({"loop-delete", "-b", attached.loopDevice}, setup_.toolLimit);
    if (removed.Succeeded()) return {true, {}};
    // Deleted by the kernel itself once unmounted (a device set to clear itself), or not.
    auto still = LoopBackingFile(attached.loopDevice);
    if (!still || *still != *backing) return {true, {}};
    return {false, ToolReason(kUdisks, removed)};
}

}  // namespace tovi::platform
