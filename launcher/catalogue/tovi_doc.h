#pragma once
// The launcher's one document: the whole catalogue of 8 groups of 15 game slots, the paths
// derived from the program folder, the current group and slot, and a one-slot clipboard.
// Creating it loads "Tovi.ini" and every game's history; destroying it writes "Tovi.ini".

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game_slot.h"
#include "platform/core/file_chooser.h"
#include "platform/core/line_reader.h"
#include "platform/core/services.h"

namespace tovi {

inline constexpr int kGroupCount = 8;
inline constexpr int kSlotsPerGroup = 15;
inline constexpr int kLinesPerGroupBlock = 166;
inline constexpr std::size_t kMaxSettingsLine = 255;
// The header line "@name" is read within the same limit, so a group name keeps one byte less.
inline constexpr std::size_t kMaxGroupName = kMaxSettingsLine - 1;

class ToviDoc {
public:
    // `executablePath` is the running program's full path, as the file system names it. Once
    // `stopLoading` says so (the session ended while a start-up message was up), loading stops:
    // nothing more is read, created or shown, and the document writes nothing at its end.
    ToviDoc(platform::Services& env, const std::string& executablePath,
            std::function<bool()> stopLoading = {});
    ~ToviDoc();
    ToviDoc(const ToviDoc&) = delete;
    ToviDoc& operator=(const ToviDoc&) = delete;

    // Folders are in the file system's form; names are CP932.
    const std::string& ExeFolder() const { return exeFolder_; }  // ends with '/'
    const std::string& IniPath() const { return iniPath_; }
    const std::string& GroupName(int g) const { return groupNames_[Index(g, kGroupCount)]; }
    // Gives group g a new name; its folder path follows the name.
    void SetGroupName(int g, std::string name);
    // Empty while the group's name gives no safe folder.
    const std::string& GroupFolder(int g) const { return groupFolders_[Index(g, kGroupCount)]; }
    GameSlot& Slot(int g, int s) { return slots_[Index(g, kGroupCount)][Index(s, kSlotsPerGroup)]; }
    const GameSlot& Slot(int g, int s) const {
        return slots_[Index(g, kGroupCount)][Index(s, kSlotsPerGroup)];
    }
    platform::Services& Env() const { return *env_; }

    // The group whose tab is shown and the slot the commands act on.
    int CurrentGroup() const { return currentGroup_; }
    int CurrentSlotIndex() const { return currentSlot_; }
    GameSlot& CurrentSlot() { return Slot(currentGroup_, currentSlot_); }
    const GameSlot& CurrentSlot() const { return Slot(currentGroup_, currentSlot_); }
    void SelectGroup(int g);
    void SelectSlot(int s);

    // Every slot and group command starts here: a play leaves the working folder in the game's.
    void EnterProgramFolder() { env_->files.ChangeDirectory(exeFolder_); }

    bool LoadSettings();
    void ReadGroupBlock(platform::LineReader& file, int g);
    void WriteGroupBlock(std::string& file, int g) const;
    // Writes "Tovi.ini" at exit; a failure is said to the user.
    bool SaveSettings();
    // Writes "Tovi.ini" right after a command changed files or folders on disk, so that a
    // crash never leaves the disk and the catalogue disagreeing. Says nothing: the save at
    // exit reports a settings file that cannot be written.
    bool SaveAfterChange();
    void FormatGroupFolders();
    // Names group g's folder after the group and creates it; false when it exists already
    // (said to the user) or cannot be created (*reason, when given, gets the system's reason).
    bool CreateGroupFolder(int g, std::string* reason = nullptr);
    // False, after saying so, when a group already bears the name.
    bool IsGroupNameFree(const std::string& name) { return IsGroupNameFree(name, -1); }
    void ClearGroup(int g);
    void ReloadGroup(int g);
    // Creates the empty log of the game just registered in the current slot, in its group's
    // folder, and sets up its history; false once the slot has said why not.
    bool CreateSlotLog();

    // Group files (group_files.cpp): one group block in "<name>.tvg" of the program folder.
    // Writes group g's file, replacing it atomically; false when it cannot be written.
    bool ExportGroup(int g);
    // Lets the user choose a group file and reads it. Nothing when the user cancels, when the
    // file is named like a loaded group or cannot be read (both said to the user).
    std::optional<std::string> OpenGroupFile(platform::FileChooser& chooser);
    // Puts a group file's block into group g and loads its games' histories from the group's
    // folder. False, said and with nothing changed, when the block names another loaded group:
    // two tabs would share one folder.
    bool LoadGroupFile(int g, const std::string& bytes);

    // The group commands (group_commands.cpp), for names checked where they were typed: the
    // group's name and its folder change together or not at all.
    // Replaces group g by an empty group named `name`, with its folder. False, said with the
    // system's reason, when the folder cannot be created; group g is then as it was.
    bool MakeNewGroup(int g, const std::string& name);
    // Renames group g and moves its folder with the logs; a group without a folder gets one
    // under the new name. False, said with the system's reason, when the folder cannot be
    // moved or created; the group then keeps its name and folder.
    bool RenameGroup(int g, const std::string& name);

    // The icons of a group's slots, loaded the first time the group is shown.
    void LoadGroupIcons(int g);
    bool GroupIconsLoaded(int g) const { return iconsLoaded_[Index(g, kGroupCount)]; }

    // The clipboard holds one game at a time, cut from the current slot and pasted into it.
    bool ClipboardFull() const { return clipFull_; }
    // True when the current slot's game went to the clipboard.
    bool CutSlot();
    // True when the clipboard's game went into the current slot (its log follows it).
    bool PasteSlot();

    // Statistics texts of play n (from 1) of the current slot.
    std::string FormatStartStamp(int n) const;
    std::string FormatPlayTime(int n) const;
    std::string FormatTotalTime(int n) const;
    std::string FormatAverageTime(int n) const;
    std::string FormatPlayCount() const;

    // True when "Tovi.ini" existed at start but could not be read: it is then never replaced.
    bool SettingsUnreadable() const { return settingsUnreadable_; }

private:
    static std::size_t Index(int i, int count) {
        return static_cast<std::size_t>(i >= 0 && i < count ? i : 0);
    }
    void InitPaths(const std::string& executablePath);
    // Asks whether the start-up has been stopped; once it has, the answer stays.
    bool LoadingStopped();
    bool WriteSettingsFile();
    void Say(const char* utf8Text) const;
    // `except` is a group left out of the comparison, or -1.
    bool IsGroupNameFree(const std::string& name, int except);
    // Group g's folder under its present name, created or found; false after saying why not.
    bool EnsureGroupFolder(int g);
    void SayFolderFault(const char* utf8Pattern, const std::string& name, const std::string& paths,
                        const std::string& reason) const;
    void LoadSlotHistory(GameSlot& slot, const std::string& folder);
    PlayRecord Play(int n) const;

    platform::Services* env_;
    std::string exeFolder_;
    std::string iniPath_;
    std::array<std::string, kGroupCount> groupNames_;
    std::array<std::string, kGroupCount> groupFolders_;
    std::array<bool, kGroupCount> iconsLoaded_{};
    std::array<std::array<GameSlot, kSlotsPerGroup>, kGroupCount> slots_;
    int currentGroup_ = 0;
    int currentSlot_ = 0;
    GameSlot clip_;
    bool clipFull_ = false;
    // Where the clipboard's game's log lies: its group's folder when it was cut, followed when
    // that folder moves, and kept when the group is replaced.
    std::string clipFolder_;
    bool settingsUnreadable_ = false;
    bool toldInPlace_ = false;  // the user knows "Tovi.ini" is no longer saved atomically
    std::function<bool()> stopLoading_;
    bool stopped_ = false;
};

}  // namespace tovi
