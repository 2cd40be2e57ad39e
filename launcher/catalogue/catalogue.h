#pragma once
// The catalogue: 8 groups of 15 game slots, each group's name and the folder named after it in
// the program folder, where its games' logs lie. Names are CP932; folders are in the file
// system's form.

#include <array>
#include <functional>
#include <string>

#include "game_slot.h"
#include "platform/core/services.h"

namespace tovi {

inline constexpr int kGroupCount = 8;
inline constexpr int kSlotsPerGroup = 15;

class Catalogue {
public:
    // `programFolder` ends with '/'. Every slot starts empty and every group without a name.
    Catalogue(platform::Services& env, std::string programFolder);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const std::string& ProgramFolder() const { return programFolder_; }
    platform::Services& Env() const { return *env_; }
    // Every command starts here: a play leaves the working folder in the game's.
    void EnterProgramFolder() { env_->files.ChangeDirectory(programFolder_); }

    const std::string& GroupName(int g) const { return groupNames_[Index(g, kGroupCount)]; }
    // Gives group g a new name; its folder path follows the name.
    void SetGroupName(int g, std::string name);
    // Empty while the group's name gives no safe folder.
    const std::string& GroupFolder(int g) const { return groupFolders_[Index(g, kGroupCount)]; }
    GameSlot& Slot(int g, int s) { return slots_[Index(g, kGroupCount)][Index(s, kSlotsPerGroup)]; }
    const GameSlot& Slot(int g, int s) const {
        return slots_[Index(g, kGroupCount)][Index(s, kSlotsPerGroup)];
    }

    // Names the groups 無題01 to 無題08, as a catalogue begins.
    void NameGroupsByDefault();
    // Every group's folder path anew from its name, once the names have been read; an empty name
    // gives the program folder itself.
    void NameGroupFolders();
    // Creates group g's folder; false when it exists already (said to the user) or cannot be
    // created (*reason, when given, gets the system's reason).
    bool CreateGroupFolder(int g, std::string* reason = nullptr);
    // The group other than `except` that bears the name, as the file system sees names; -1 for
    // none.
    int GroupNamed(const std::string& name, int except = -1) const;
    // False, after saying so, when a group other than `except` already bears the name.
    bool IsGroupNameFree(const std::string& name, int except = -1);
    // Every registered game's history from its group's folder, as the catalogue is loaded: of
    // each log what the start-up needs (GameSlot::OpenHistory), its plays once asked for; a
    // missing log is made (LoadHistory below). Once `stopped` says so, nothing more is read,
    // made or shown.
    void LoadHistories(const std::function<bool()>& stopped);
    void ClearGroup(int g);
    // The histories of group g's games, from the group's folder; missing logs are made.
    void ReloadGroup(int g);
    // Creates the empty log of the game just registered in slot s of group g, in the group's
    // folder, and sets up its history; false once the slot has said why not.
    bool CreateSlotLog(int g, int s);

    // The group commands, for names checked where they were typed: the group's name and its
    // folder change together or not at all.
    // Replaces group g by an empty group named `name`, with its folder. False, said with the
    // system's reason, when the folder cannot be created; group g is then as it was.
    bool MakeNewGroup(int g, const std::string& name);
    // Renames group g and moves its folder with the logs; a group without a folder gets one
    // under the new name. False, said with the system's reason, when the folder cannot be
    // moved or created; the group then keeps its name and folder.
    bool RenameGroup(int g, const std::string& name);

    // The icons of a group's slots, loaded the first time the group is shown (or at idle before
    // that), and again after its entries were read anew.
    void LoadGroupIcons(int g);
    bool GroupIconsLoaded(int g) const { return iconsLoaded_[Index(g, kGroupCount)]; }
    void ForgetGroupIcons(int g) { iconsLoaded_[Index(g, kGroupCount)] = false; }

private:
    static std::size_t Index(int i, int count) {
        return static_cast<std::size_t>(i >= 0 && i < count ? i : 0);
    }
    // Group g's folder under its present name, created or found; false after saying why not.
    bool EnsureGroupFolder(int g);
    // A registered game's history from group g's folder. A log that is not there at all (a
    // catalogue or group file brought without its folders) is made empty after the load has
    // said it could not be read, with the group's folder, so the game's plays are kept from
    // now on and the next start is quiet; nothing more is said when they cannot be made, and
    // the start-up's is made the same way.
    void LoadHistory(int g, GameSlot& slot);
    void MakeMissingLog(int g, GameSlot& slot);

    platform::Services* env_;
    std::string programFolder_;
    std::array<std::string, kGroupCount> groupNames_;
    std::array<std::string, kGroupCount> groupFolders_;
    std::array<bool, kGroupCount> iconsLoaded_{};
    std::array<std::array<GameSlot, kSlotsPerGroup>, kGroupCount> slots_;
};

}  // namespace tovi
