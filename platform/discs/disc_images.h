#pragma once
// Disc images attached read-only for a play, without root, and detached after it. Where the
// kernel mounts ISO 9660 and udisks runs, an ISO 9660 image is set up as a loop device and
// mounted the desktop's way (or where the desktop mounted it first); otherwise the image is
// mounted through FUSE with fuseiso (ISO 9660, .bin, .nrg, .mdf, .img; a .cue sheet is read for
// the file it names) in a folder of the launcher's under the user's runtime folder.

#include <string>
#include <vector>

#include "disc_volume.h"
#include "platform/keeper_common/process_identity.h"

namespace tovi::platform {

// An image attached for a play: its files are at `mountPoint` until it is detached.
struct AttachedImage {
    enum class Way { Loop, Fuse };
    Way way = Way::Fuse;
    std::string image;       // the file attached, every link followed (for a .cue sheet, its .bin)
    std::string mountPoint;  // where its files are
    std::string loopDevice;  // Way::Loop: "/dev/loop3"
    std::string folder;      // the launcher's folder for this image, removed when it is detached
    std::string bootId;      // the system's run it was attached in; a restart leaves nothing of it
    std::string winePrefix;  // the prefix whose drive letter leads to it, if any (set by the play)
    char wineLetter = 0;     // that letter, 'D' to 'Q'; 0 for none
    // The keeper of the play that reads it (set by the play once the game runs; pid 0: none
    // yet): the image stays attached while that keeper runs, on this boot.
    ProcessIdentity keeper;

    bool operator==(const AttachedImage&) const = default;
};

struct AttachOutcome {
    enum class Failure {
        None,
        ImageUnreadable,  // no readable regular file at the path
        CueUnreadable,    // the .cue sheet cannot be read
        CueNamesNoFile,   // the sheet names no file
        CueFileMissing,   // the file it names is not beside it
        NoDataTrack,      // no ISO 9660 volume in the image: no CD-ROM a game can read
        NoRuntimeFolder,  // $XDG_RUNTIME_DIR is not set, or not a private folder of the user's
        NoAttacher,       // neither way is there: `missing` says what to install
        AttachFailed,     // the tools refused: `reason` says what they said
    };
    Failure failure = Failure::None;
    AttachedImage attached;  // when nothing failed
    DiscVolume volume;       // the image's label and serial, when it was read
    std::string missing;     // NoAttacher: "fuseiso", "fusermount" or "FUSE (/dev/fuse)"
    std::string reason;      // what the tools said (UTF-8); for NoAttacher, why udisks failed
    std::string file;        // the file concerned by the failure (a .cue sheet's .bin, say)
};

struct DetachOutcome {
    bool detached = false;  // nothing of the image is attached any more (or was not)
    std::string reason;     // when not: what the tools said (UTF-8)
};

class DiscImages {
public:
    virtual ~DiscImages() = default;
    // Attaches the image (a path in the file system's form) read-only.
    virtual AttachOutcome Attach(const std::string& image) = 0;
    // Detaches what Attach gave, or what a record of an earlier run names: only what is still
    // the launcher's own is touched (the same loop device on the same image in the same run of
    // the system, a FUSE mount in the launcher's folder).
    virtual DetachOutcome Detach(const AttachedImage& attached) = 0;
};

}  // namespace tovi::platform
