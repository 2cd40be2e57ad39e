/*
 * Turns a filled-in registration form into an entry fit to store, or into the message of the first
 * check that fails. Validate runs the checks and builds the entry only once they have passed; the
 * small functions beside it convert between a slot's drive and an index of the drive list. No
 * state is kept here: the drives and the program test come in through RegisterChecks.
 */
#include "registration_rules.h"

#include <array>

#include "launcher/catalogue/disc_file.h"
#include "typed_entries.h"

namespace tovi {
namespace {
constexpr const char* kNoTitle = "タイトル名が入力されていません";
constexpr const char* kTitleBadCharacter = "タイトル名に使えない文字「%s」が含まれています";
constexpr const char* kTitleReserved = "そのタイトル名は使えません";
constexpr const char* kTitleTooLong = "タイトル名が長すぎます";
constexpr const char* kProgramBadCharacter = "実行ファイル名に使えない文字「%s」が含まれています";
constexpr const char* kProgramTooLong = "実行ファイル名が長すぎます";
constexpr const char* kNoSuchPath = "そのパスは存在しません";
constexpr const char* kNotCdRom = "そのドライブはＣＤ－ＲＯＭではありません";
constexpr const char* kIconBadCharacter = "アイコンファイル名に使えない文字「%s」が含まれています";
constexpr const char* kIconTooLong = "アイコンファイル名が長すぎます";

constexpr std::array<const char*, kDriveEntryCount> kDriveEntries = {
    "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "無"};

// 'D' for the first entry; 'C', no optical drive, for nothing chosen.
char DriveLetter(int index) { return static_cast<char>('D' + index); }

// The limits differ: 84 kanji are 168 bytes in CP932 and pass kMaxEntryBytes, but their 252 bytes
// in UTF-8 plus the 4 of ".Log" make 256, one over kMaxFileNameBytes.
std::string TitleRefusal(const TypedText& title, bool withImage) {
    // A title CP932 cannot hold has no bytes here and goes on to CheckName, which names the
    // character.
    if (title.cp932 && title.cp932->empty()) return kNoTitle;
    // The longer of the game's two file names must fit.
    return FaultText(CheckName(title, kMaxEntryBytes, withImage ? disc_file::kSuffix : ".Log"),
                     {kTitleBadCharacter, kTitleReserved, kTitleTooLong});
}
}  // namespace

const char* DriveEntryText(int index) {
    return index >= 0 && index < kDriveEntryCount ? kDriveEntries[static_cast<std::size_t>(index)]
                                                  : "";
}

int DriveIndexOf(const SlotEntry& entry) {
    // A new game mostly needs no disc: the list starts at "無", never blank.
    std::optional<char> letter = entry.DiscLetter();
    return entry.IsRegistered() && letter ? *letter - 'D' : kNoCdDriveIndex;
}

std::optional<char> DriveKeptAsStored(const SlotEntry& entry) {
    if (!entry.IsRegistered() || entry.DiscLetter() || entry.NeedsNoDisc()) return std::nullopt;
    return entry.drive;
}

std::optional<char> DiscLetterOf(int index) {
    if (index == kNoCdDriveIndex) return std::nullopt;
    return DriveLetter(index);
}

bool CheckCdDrive(platform::OpticalDrives& drives, int index, bool withImage) {
    if (index == kNoCdDriveIndex) return true;
    // The image stands in for the disc, so the drives are not asked; kNoDriveEntry still falls
    // through and is tested as 'C'.
    if (withImage && index >= 0 && index < kNoCdDriveIndex) return true;
    // With nothing chosen, 'C' is asked about: the drives answer that it is none of theirs.
    return index >= kNoDriveEntry && index < kNoCdDriveIndex &&
           drives.IsOpticalDrive(DriveLetter(index));
}

RegisterVerdict Validate(const RegisterForm& form, const RegisterChecks& checks) {
    const bool withImage = form.discImage.has_value();
    if (std::string refusal = TitleRefusal(form.title, withImage); !refusal.empty())
        return {refusal, {}};
    // CheckPath never reports Reserved, so that message may be null.
    if (std::string refusal = FaultText(CheckPath(form.programPath),
                                        {kProgramBadCharacter, nullptr, kProgramTooLong});
        !refusal.empty())
        return {refusal, {}};
    // CheckPath refuses a text without CP932 bytes, so this dereference must stay behind it. An
    // empty path passes CheckPath and is left to programStarts.
    if (!checks.programStarts(*form.programPath.cp932)) return {kNoSuchPath, {}};
    if (!CheckCdDrive(checks.drives, form.driveIndex, withImage)) return {kNotCdRom, {}};
    if (std::string refusal =
            FaultText(CheckPath(form.iconPath), {kIconBadCharacter, nullptr, kIconTooLong});
        !refusal.empty())
        return {refusal, {}};
    // A kept byte goes along only while "無" is chosen: index 2 stores disc 'F' and drops it.
    RegisterEntry entry{*form.title.cp932,
                        *form.programPath.cp932,
                        *form.iconPath.cp932,
                        DiscLetterOf(form.driveIndex),
                        form.driveIndex == kNoCdDriveIndex ? form.keptDrive : std::nullopt,
                        form.autoMode ? PlayMode::Auto : PlayMode::Manual,
                        {}};
    // An empty icon path passes its check and means the program's own icon.
    if (entry.iconPath.empty()) entry.iconPath = entry.programPath;
    // A game that needs no disc has no image either.
    if (entry.disc) entry.discImage = form.discImage;
    return {{}, entry};
}

}  // namespace tovi
