#pragma once
// What game registration decides, apart from its dialog's widgets: the drive list and the
// slot's drive letters, the checks of an entry in their order, and what is stored.

#include <functional>
#include <optional>
#include <string>

#include "launcher/catalogue/slot_entry.h"
#include "platform/drives/optical_drives.h"
#include "typed_entries.h"

namespace tovi {

// The drive list: "D" to "Q", then "無" (no CD-ROM); entry i stands for the letter 'D' + i.
inline constexpr int kDriveEntryCount = 15;
inline constexpr int kNoCdDriveIndex = 14;
inline constexpr int kNoDriveEntry = -1;  // nothing chosen
// The text of entry `index` (UTF-8).
const char* DriveEntryText(int index);
// The entry that shows an entry's drive: its disc's letter, and "無" for anything else: a slot
// without a game, a game stored as needing no disc, and a game whose stored byte is no drive
// (0 or 0xFF, as an older catalogue may hold).
int DriveIndexOf(const SlotEntry& entry);
// A registered game's stored drive byte that is neither a letter of the list nor "無": shown as
// "無" and kept as it is, unless the user chooses another entry.
std::optional<char> DriveKeptAsStored(const SlotEntry& entry);
// The drive whose disc the game of entry `index` needs; none for "無".
std::optional<char> DiscLetterOf(int index);

// What the dialog holds.
struct RegisterForm {
    TypedText title;
    TypedText programPath;
    TypedText iconPath;
    int driveIndex = kNoDriveEntry;
    // The stored drive byte kept, while "無" shown for it stays chosen.
    std::optional<char> keptDrive;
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
    std::optional<char> keptDrive;  // the stored byte, stored again instead of "無"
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
    std::string refusal;  // the message (UTF-8) of the first check that failed; empty for none
    RegisterEntry entry;  // when none failed
};

// The title first (with an image, "<title>.Disc" too must fit the file system), then the
// program, the drive and last the icon path.
RegisterVerdict Validate(const RegisterForm& form, const RegisterChecks& checks);

}  // namespace tovi
