#pragma once
// The clipboard: one game at a time, cut from a slot with its history and pasted into another
// slot of the same or another group, its log (and its disc image's file) following it. It lives in
// memory only: before the launcher ends, the game it holds is put back into the catalogue
// (Document::PutBackCutGame).

#include <optional>
#include <string>

#include "game_slot.h"
#include "platform/core/services.h"

namespace tovi {

// Where a game was cut from: its group, by name (CP932), and its place in the group.
struct CutPlace {
    std::string groupName;
    int slot = -1;
};

class Clipboard {
public:
    explicit Clipboard(platform::Services& env) : env_(env), game_(env) {}
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    bool Full() const { return full_; }
    // The game held.
    const GameSlot& Game() const { return game_; }
    // Where it was cut from: its group's name follows the group when it is renamed.
    const CutPlace& From() const { return from_; }
    // Its log, in the folder it lies in; nullopt when no path can be built for it.
    std::optional<std::string> LogPath() const;

    // Takes the slot's game, of the group whose folder is `folder`, at place `from`, and empties
    // the slot; its log stays where it is. False, with nothing changed, for an empty slot or a
    // full clipboard.
    bool Cut(GameSlot& slot, const std::string& folder, CutPlace from = {});
    // Puts the game into the slot, of the group whose folder is `folder`; its log moves there
    // from the group it was cut from. False, with nothing changed, for a slot that holds a game
    // or an empty clipboard.
    bool Paste(GameSlot& slot, const std::string& folder);
    // Gives the game up: it is in no slot any more; its log stays where it lies.
    void Drop() { full_ = false; }
    // A group's folder was moved with its new name: a game cut from it finds its log under the
    // new folder, and its group under the new name.
    void FolderMoved(const std::string& from, const std::string& to,
                     const std::string& newGroupName);

private:
    platform::Services& env_;
    GameSlot game_;
    bool full_ = false;
    // Where the game's log lies: its group's folder when it was cut, followed when that folder
    // moves, and kept when the group is replaced.
    std::string folder_;
    CutPlace from_;
};

}  // namespace tovi
