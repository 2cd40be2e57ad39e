#pragma once
// A drive letter of a Wine prefix lent to an attached disc image for one play, so that a Windows
// program finds the disc there and takes it for a CD-ROM with the disc's own label, then given
// back as it was.
//
// How Wine tells (Wine 8.0): GetDriveTypeW (dlls/kernelbase/volume.c) asks the root folder's
// file system (NtQueryVolumeInformationFile, FileFsDeviceInformation: get_device_info in
// dlls/ntdll/unix/file.c, from fstatfs) and takes a CD-ROM only for ISO 9660 or UDF; any other
// file system (a FUSE mount, a folder) is a disk whose type the mount manager gives
// (get_mountmgr_drive_type: IOCTL_MOUNTMGR_QUERY_UNIX_DRIVE, dlls/mountmgr.sys/device.c). The
// mount manager learns a letter's type once, when the prefix's server starts
// (create_drive_devices): "cdrom" as the letter's value under HKLM\Software\Wine\Drives makes it
// a CD-ROM. GetVolumeInformationW's label comes from the mount manager too: read from the
// letter's device ("x::") when it has one, else from ".windows-label" at the letter's root
// (get_filesystem_label). Hence, for the play, the letter leads to a view of the disc that
// holds those files (wine_disc_view.h), has no device link, and is a "cdrom" in the registry.
// Everything changed is first noted in "tovi-disc-links" (disc_links_record.h), so it is put
// back after the play, or at the next start after a crash.

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/core/sleeper.h"
#include "wine_server.h"

namespace tovi::platform {

struct LetterLoan {
    std::string prefix;    // the Wine prefix (absolute)
    char letter = 'D';     // 'D' to 'Q', either case
    std::string discRoot;  // where the attached image's files are
    std::string view;      // a new folder for the letter to lead to (in the image's folder)
    std::string label;     // the disc's label (UTF-8) and serial number
    std::uint32_t serial = 0;
};

// How long the registry waits for a running server of the prefix to end, and where servers are.
struct WineServerWait {
    std::chrono::milliseconds limit{5000};
    Sleeper* sleeper = nullptr;  // null: real pauses
    WineServerFolders serverFolders;
};

enum class LendOutcome {
    Lent,             // Wine, started now, sees a CD-ROM with the disc's label at the letter
    LentWithoutType,  // the letter leads to the disc, but a server of the prefix runs (another
                      // Windows program of the user's): until it ends, Wine keeps the letter's
                      // earlier type and label
    NoPrefix,         // no such prefix (no "dosdevices" folder)
    LetterTaken,      // the letter is a folder or file of the user's, not a link: left alone
    Failed,           // the view or the record could not be made: nothing was changed
};

LendOutcome LendLetter(const LetterLoan& loan, const WineServerWait& wait);

enum class ReturnOutcome {
    Returned,  // the letter is as it was before the play (or as the user set it since)
    Pending,   // the links are back; the drive type is put back once the prefix's server has
               // ended, at the next start or play (the record keeps it)
    NotLent,   // nothing of the letter's was lent
    Failed,    // the record cannot be read or written
};

ReturnOutcome ReturnLetter(const std::string& prefix, char letter, const WineServerWait& wait);
// Every letter of the prefix still lent: after a crash during a play, or a Pending return.
ReturnOutcome ReturnLentLetters(const std::string& prefix, const WineServerWait& wait);

}  // namespace tovi::platform
