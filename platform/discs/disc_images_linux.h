#pragma once
// Disc images on Linux: udisks' loop devices where they can serve, else fuseiso.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "disc_images.h"
#include "platform/core/sleeper.h"

namespace tovi::platform {

// Where the system is looked at; tests give files and folders of their own.
struct DiscImageSetup {
    std::string mountTable = "/proc/self/mountinfo";
    std::string fileSystems = "/proc/filesystems";  // the kernel's file systems now
    std::string modules = "/lib/modules";           // the kernel's modules, loaded on demand
    std::string blockDevices = "/sys/block";        // a loop device's backing file
    std::string fuseDevice = "/dev/fuse";
    std::optional<std::string> runtimeFolder;  // nullopt: $XDG_RUNTIME_DIR
    std::optional<std::string> bootId;         // nullopt: this boot's
    std::chrono::milliseconds toolLimit{20'000};
    Sleeper* sleeper = nullptr;  // the pauses between tries of a busy unmount; null: real ones
};

class LinuxDiscImages final : public DiscImages {
public:
    explicit LinuxDiscImages(DiscImageSetup setup = {});
    LinuxDiscImages(const LinuxDiscImages&) = delete;
    LinuxDiscImages& operator=(const LinuxDiscImages&) = delete;

    AttachOutcome Attach(const std::string& image) override;
    DetachOutcome Detach(const AttachedImage& attached) override;

private:
    // The launcher's folder for images, "<runtime folder>/tovi-discs"; nullopt when the runtime
    // folder is missing or open to others.
    std::optional<std::string> ImagesFolder(bool create);
    bool KernelMountsIso();
    std::vector<std::string> MountPointsOf(const std::string& source);
    // Whether something (from `source`, when given) is mounted at `path`.
    bool IsMountPoint(const std::string& path, std::string_view source = {});

    // Each way fills `outcome.attached` and returns true, or gives its reason.
    bool AttachLoop(const std::string& image, AttachOutcome& outcome);
    bool AttachFuse(const std::string& image, AttachOutcome& outcome);
    DetachOutcome DetachLoop(const AttachedImage& attached);
    DetachOutcome DetachFuse(const AttachedImage& attached);
    std::optional<std::string> LoopBackingFile(const std::string& loopDevice);

    void Pause();

    DiscImageSetup setup_;
    SystemSleeper systemSleeper_;
    Sleeper& sleeper_;
};

// A folder Attach made for an image: "tovi-discs/disc-XXXXXX", both the user's alone.
bool IsImageFolder(const std::string& folder);

// Removes an image's folder: its mount point folder, the files and links of the folders in it
// (Wine's view of the disc), then itself. Links are removed, never followed.
bool RemoveImageFolder(const std::string& folder);

}  // namespace tovi::platform
