#pragma once
// The clipboard: one game at a time, cut from a slot with its history and pasted into another
// slot of the same or another group, its log (and its disc image's file) following it. It lives in
// memory only.

#include <string>

#include "game_slot.h"
#include "platform/core/services.h"

namespace tovi {

class Clipboard {
public:
    explicit Clipboard(platform::Services& env) : env_(env), game_(env) {}
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    bool Full() const { return full_; }
    // Takes the slot's game, of the group whose folder is `folder`, and empties the slot; its
    // log stays where it is. False, with nothing changed, for an empty slot or a full clipboard.
    bool Cut(GameSlot& slot, const std::string& folder);
    // Puts the game into the slot, of the group whose folder is `folder`; its log moves there
    // from the group it was cut from. False, with nothing changed, for a slot that holds a game
    // or an empty clipboard.
    bool Paste(GameSlot& slot, const std::string& folder);
    // A group's folder was moved: a game cut from it finds its log under the new name.
    void FolderMoved(const std::string& from, const std::string& to);

private:
    platform::Services& env_;
    GameSlot game_;
    bool full_ = false;
    // Where the game's log lies: its group's folder when it was cut, followed when that folder
    // moves, and kept when the group is replaced.
    std::string folder_;
};

}  // namespace tovi
