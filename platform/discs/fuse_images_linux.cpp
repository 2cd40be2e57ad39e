// Disc images through FUSE: fuseiso mounts the image in the launcher's folder for it, and
// fusermount unmounts it after the play.

#include <sys/stat.h>

#include "disc_images_linux.h"
#include "image_tools_linux.h"

namespace tovi::platform {
namespace {
constexpr const char* kFuseiso = "fuseiso";
constexpr int kUnmountTries = 10;

std::string Fusermount() { return FindOnPath("fusermount") ? "fusermount" : "fusermount3"; }
}  // namespace

bool LinuxDiscImages::AttachFuse(const std::string& image, AttachOutcome& outcome) {
    std::string mountPoint = outcome.attached.folder + "/disc";
    if (::mkdir(mountPoint.c_str(), 0700) != 0) {
        outcome.reason = "cannot make the folder " + mountPoint;
        return false;
    }
    // "-n": no list of its mounts in the user's home. Both paths are absolute, so neither can be
    // taken for an option.
    ToolRun run = RunImageTool(kFuseiso, {"-n", image, mountPoint}, setup_.toolLimit);
    if (!IsMountPoint(mountPoint)) {
        outcome.reason = run.Succeeded() ? "the mount table shows no mount at " + mountPoint
                                         : ToolReason(kFuseiso, run);
        return false;
    }
    outcome.attached.way = AttachedImage::Way::Fuse;
    outcome.attached.mountPoint = mountPoint;
    return true;
}

DetachOutcome LinuxDiscImages::DetachFuse(const AttachedImage& attached) {
    // Only fuseiso's mount in a folder Attach made is the launcher's to unmount.
    if (!IsImageFolder(attached.folder) || attached.mountPoint != attached.folder + "/disc" ||
        !IsMountPoint(attached.mountPoint, kFuseiso))
        return {true, {}};
    const std::string tool = Fusermount();
    for (int tries = 0; IsMountPoint(attached.mountPoint); ++tries) {
        if (tries == kUnmountTries) {
            // Still busy: unmounted lazily, it goes once the last file on it is closed.
            ToolRun last = RunImageTool(tool, {"-u", "-z", attached.mountPoint}, setup_.toolLimit);
            if (IsMountPoint(attached.mountPoint)) return {false, ToolReason(tool, last)};
            break;
        }
        if (tries > 0) Pause();
        RunImageTool(tool, {"-u", attached.mountPoint}, setup_.toolLimit);
    }
    return {true, {}};
}

}  // namespace tovi::platform
