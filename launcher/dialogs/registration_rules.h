#pragma once
// What game registration decides, apart from its dialog's widgets: the drive list and the
// slot's drive letters, the checks of an entry in their order, and what is stored.

#include <functional>
#include <optional>
#include <string>

#include "launcher/catalogue/slot_entry.h"
#include "platform/drives/optical_drives.h"

namespace tovi {

// The drive list: "D" to "Q", then "無" (no CD-ROM); entry i stands for the letter 'D' + i.
inline constexpr int kDriveEntryCount = 15;
inline constexpr int kNoCdDriveIndex = 14;
inline constexpr int kNoDriveEntry = -1;  // nothing chosen
// The text of entry `index` (UTF-8).
const char* DriveEntryText(int index);
// The entry that shows an entry's drive: its disc's letter, "無" for a game stored as needing no
// disc, and kNoDriveEntry for any other stored byte (an emptied slot holds 0xFF, an empty slot
// read from the settings file 0).
int DriveIndexOf(const SlotEntry& entry);
// The drive whose disc the game of entry `index` needs; none for "無".
std::optional<char> DiscLetterOf(int index);

// What the dialog holds. The texts are CP932; nullopt when what was typed holds a character
// CP932 cannot hold.
struct RegisterForm {
    std::optional<std::string> title;
    std::optional<std::string> programPath;
    std::optional<std::string> iconPath;
    int driveIndex = kNoDriveEntry;
    bool autoMode = false;
    // The disc image chosen, in the file system's form; none when there is none.
    std::optional<std::string> discImage;
};

// An entry fit to be stored, as the slot keeps it.
struct RegisterEntry {
    std::string title;
    std::string programPath;
    std::string iconPath;  // the program's when none was given
    std::optional<char> disc;
    PlayMode mode = PlayMode::Manual;
    // The disc image the game plays from, in place of the disc in its drive ("<title>.Disc");
    // none for a game that needs no disc.
    std::optional<std::string> discImage;
};

struct RegisterChecks {
    // The play's own resolution of the stored program text, so that what registers can start.
    std::function<bool(const std::string& cp932)> programStarts;
    platform::OpticalDrives& drives;
};

// True for "無" and for a letter whose device is an optical drive, or any letter D to Q when the
// game has a disc image. With nothing chosen the letter before 'D' is tested, and 'C' is never
// an optical drive.
bool CheckCdDrive(platform::OpticalDrives& drives, int index, bool withImage = false);

struct RegisterVerdict {
    const char* refusal = nullptr;  // the message (UTF-8) of the first check that failed
    RegisterEntry entry;            // when none failed
};

// The title first (with an image, "<title>.Disc" too must fit the file system), then the
// program, the drive and last the icon path.
RegisterVerdict Validate(const RegisterForm& form, const RegisterChecks& checks);

}  // namespace tovi
