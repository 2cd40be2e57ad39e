// Attaching and detaching disc images: the checks, the launcher's folders for them, and the
// choice of way. The ways themselves are in loop_images_linux.cpp and fuse_images_linux.cpp.

#include "disc_images_linux.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "image_file.h"
#include "platform/core/byte_source.h"
#include "platform/core/file_tests.h"
#include "platform/core/record_fields.h"
#include "platform/core/small_file.h"
#include "platform/core/tool_runner.h"
#include "platform/drives/mount_table.h"
#include "platform/keeper_common/process_stat_linux.h"

namespace tovi::platform {
namespace {

// Attach makes its folders under this name and IsImageFolder knows them by it; after a change,
// Detach would leave folders made under the old name in place.
constexpr const char* kImagesFolderName = "tovi-discs";

// realpath allocates its result with malloc, hence the owner that calls free. A path that leads to
// nothing gives nullopt.
std::optional<std::string> RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

bool IsCharacterDevice(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Removes what a folder of an image's holds, one level of folders deep; links are removed
// themselves. A folder that is still a mount point is left: its files are the disc's.
void EmptyFolder(int dir, int depth) {
    // The device of the folder itself, against which its subfolders are compared below.
    struct stat self {};
    if (::fstat(dir, &self) != 0) return;
    // closedir closes the descriptor the list was opened on, so the list gets a duplicate and
    // `dir` stays usable for the removals; it remains the caller's to close.
    int copy = ::dup(dir);
    DIR* opened = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!opened) {
        if (copy >= 0) ::close(copy);
        return;
    }
    struct Close {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, Close> list(opened);
    // The names are gathered first, so that nothing is removed while readdir is still walking the
    // folder.
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(list.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    for (const auto& name : names) {
        struct stat st {};
        // Looked at without following links, so a link to a folder is not taken for a folder and
        // is unlinked itself.
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(st.st_mode)) {
            ::unlinkat(dir, name.c_str(), 0);
            continue;
        }
        // A folder on another device is a mount point still: the disc's files are never touched.
        if (st.st_dev != self.st_dev) continue;
        // Starting from depth 1, the folder "a" in the image's folder is opened and emptied at
        // depth 0. A folder "a/b" is then not opened, only removed if it is empty; otherwise it
        // stays, and so do "a" and the image's folder.
        if (depth > 0) {
            int inner =
                ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // O_NOFOLLOW makes the open fail if a link has taken the folder's place since it was
            // looked at.
            if (inner >= 0) {
                EmptyFolder(inner, depth - 1);
                ::close(inner);
            }
        }
        ::unlinkat(dir, name.c_str(), AT_REMOVEDIR);
    }
}

}  // namespace

bool RemoveImageFolder(const std::string& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A folder that is already gone counts as removed, here and after rmdir.
    if (dir < 0) return errno == ENOENT;
    EmptyFolder(dir, 1);
    ::close(dir);
    return ::rmdir(folder.c_str()) == 0 || errno == ENOENT;
}

// `sleeper_` may refer to a member of this same object, which is why the class cannot be copied.
// It is chosen from `setup_`, since the parameter has been moved from by then. A sleeper given in
// the setup must outlive this object.
LinuxDiscImages::LinuxDiscImages(DiscImageSetup setup)
    : setup_(std::move(setup)), sleeper_(setup_.sleeper ? *setup_.sleeper : systemSleeper_) {}

void LinuxDiscImages::Pause() { sleeper_.Sleep(200); }

std::optional<std::string> LinuxDiscImages::ImagesFolder(bool create) {
    std::optional<std::string> runtime = setup_.runtimeFolder;
    if (!runtime) {
        const char* set = std::getenv("XDG_RUNTIME_DIR");
        if (set) runtime = set;
    }
    // A relative path is refused, as it would depend on the current folder.
    if (!runtime || runtime->empty() || runtime->front() != '/') return std::nullopt;
    auto real = RealPath(*runtime);
    if (!real || !IsPrivateFolder(*real)) return std::nullopt;
    std::string images = *real + "/" + kImagesFolderName;
    // A folder left from an earlier attach is taken over, but it must pass the same privacy test
    // as a new one.
    if (create && ::mkdir(images.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (!IsPrivateFolder(images)) return std::nullopt;
    return images;
}

// Detach asks this before removing a folder, because the path may come from a record and not from
// Attach in this run.
bool IsImageFolder(const std::string& folder) {
    // "<runtime folder>/tovi-discs/disc-XXXXXX", both the user's alone. The runtime folder itself
    // is not asked for: a launcher started in another session may have another one.
    std::size_t slash = folder.rfind('/');
    // For "/run/user/1000/tovi-discs/disc-a1B2c3" the last part is "disc-a1B2c3" and the parent
    // ends in "/tovi-discs". A path with a slash at its end has an empty last part and is refused.
    if (slash == std::string::npos || slash == 0 || folder.compare(slash + 1, 5, "disc-") != 0)
        return false;
    std::string parent = folder.substr(0, slash);
    const std::string name = std::string("/") + kImagesFolderName;
    // The parent must be longer than "/tovi-discs", so one directly under the root does not pass.
    // The slashes put around `folder` let the search find a ".." at either end as well.
    return parent.size() > name.size() &&
           parent.compare(parent.size() - name.size(), name.size(), name) == 0 &&
           ("/" + folder + "/").find("/../") == std::string::npos && IsPrivateFolder(parent) &&
           IsPrivateFolder(folder);
}

bool LinuxDiscImages::KernelMountsIso() {
    SmallFile table = ReadSmallFile(setup_.fileSystems, 64 * 1024, Links::Follow);
    // The name follows the last tab: "nodev\tproc" gives "proc" and "\tiso9660" gives "iso9660".
    // If the table could not be read there are no lines, and the modules folder decides.
    for (std::string_view line : RecordLines(table.bytes)) {
        std::size_t tab = line.rfind('\t');
        if (line.substr(tab == std::string_view::npos ? 0 : tab + 1) == "iso9660") return true;
    }
    // Not loaded yet: the kernel loads its module when a disc is mounted.
    utsname system{};
    return ::uname(&system) == 0 &&
           IsFolder(setup_.modules + "/" + system.release + "/kernel/fs/isofs");
}

// One source can be mounted at several places, so all are given. A mount table that cannot be read
// counts as empty, here and in IsMountPoint.
std::vector<std::string> LinuxDiscImages::MountPointsOf(const std::string& source) {
    std::vector<std::string> points;
    for (const auto& mount : ParseMountTable(ReadMountTable(setup_.mountTable).value_or("")))
        if (mount.source == source) points.push_back(mount.mountPoint);
    return points;
}

bool LinuxDiscImages::IsMountPoint(const std::string& path, std::string_view source) {
    for (const auto& mount : ParseMountTable(ReadMountTable(setup_.mountTable).value_or("")))
        if (mount.mountPoint == path && (source.empty() || mount.source == source)) return true;
    return false;
}

// The image is resolved and its volume read before any folder is made, so a bad image leaves
// nothing behind. Then the loop way is tried if the system has what it needs, and FUSE if that was
// not possible or failed.
AttachOutcome LinuxDiscImages::Attach(const std::string& image) {
    using Failure = AttachOutcome::Failure;
    AttachOutcome outcome;
    // Clears `attached` but keeps the volume, `missing` and `reason`. The image's folder must
    // therefore be removed before this is called, while its path is still known.
    auto fail = [&](Failure failure, std::string file) {
        outcome.failure = failure;
        outcome.file = std::move(file);
        outcome.attached = {};
        return outcome;
    };
    std::string file = image;
    if (FormatOfName(image) == ImageFormat::Cue) {
        CueData cue = ReadCueSheet(image);
        switch (cue.status) {
            case CueData::Status::Found:
                file = cue.path;
                break;
            case CueData::Status::SheetUnreadable:
                return fail(Failure::CueUnreadable, image);
            case CueData::Status::NoFile:
                return fail(Failure::CueNamesNoFile, image);
            case CueData::Status::FileMissing:
                return fail(Failure::CueFileMissing, cue.named);
        }
    }
    auto real = RealPath(file);
    if (!real || !IsRegularFile(*real)) return fail(Failure::ImageUnreadable, file);
    FileBytes bytes(*real);
    if (!bytes.IsOpen()) return fail(Failure::ImageUnreadable, file);
    auto volume = ReadDiscVolume(bytes);
    if (!volume) return fail(Failure::NoDataTrack, file);
    outcome.volume = *volume;

    auto images = ImagesFolder(true);
    if (!images) return fail(Failure::NoRuntimeFolder, {});
    std::string pattern = *images + "/disc-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so `pattern` is the folder's path afterwards.
    if (!::mkdtemp(pattern.data())) {
        outcome.reason = std::string("mkdir: ") + std::strerror(errno);
        return fail(Failure::AttachFailed, *images);
    }
    outcome.attached.folder = pattern;
    outcome.attached.image = *real;
    // Detach compares this with the boot id of its own time to tell whether the mount can still
    // exist.
    outcome.attached.bootId = setup_.bootId.value_or(ReadBootId());

    std::string loopReason;
    if (volume->cooked && KernelMountsIso() && FindOnPath("udisksctl")) {
        if (AttachLoop(*real, outcome)) return outcome;
        // Kept aside for the failures below, where it explains why the first way did not serve.
        loopReason = outcome.reason;
    }
    std::string missing;
    if (!FindOnPath("fuseiso"))
        missing = "fuseiso";
    else if (!FindOnPath("fusermount") && !FindOnPath("fusermount3"))
        missing = "fusermount";
    else if (!IsCharacterDevice(setup_.fuseDevice))
        missing = "FUSE (" + setup_.fuseDevice + ")";
    if (!missing.empty()) {
        // Nothing was mounted by FUSE yet, so the new folder goes at once.
        RemoveImageFolder(outcome.attached.folder);
        outcome.missing = missing;
        outcome.reason = loopReason;
        return fail(Failure::NoAttacher, file);
    }
    // Without this a successful FUSE attach could carry the loop way's complaint.
    outcome.reason.clear();
    if (AttachFuse(*real, outcome)) return outcome;
    RemoveImageFolder(outcome.attached.folder);
    // Both ways failed: the loop way's words come first, then those of FUSE on a new line.
    if (!loopReason.empty()) outcome.reason = loopReason + "\n" + outcome.reason;
    return fail(Failure::AttachFailed, file);
}

DetachOutcome LinuxDiscImages::Detach(const AttachedImage& attached) {
    // After a restart neither a loop device nor a FUSE mount of that run is left.
    if (attached.bootId != setup_.bootId.value_or(ReadBootId())) return {true, {}};
    DetachOutcome outcome =
        attached.way == AttachedImage::Way::Loop ? DetachLoop(attached) : DetachFuse(attached);
    // The folder goes only after the detach succeeded and only if it has the form Attach gives. A
    // folder that cannot be removed does not change the outcome, since the image itself is
    // detached.
    if (outcome.detached && IsImageFolder(attached.folder)) RemoveImageFolder(attached.folder);
    return outcome;
}

}  // namespace tovi::platform
