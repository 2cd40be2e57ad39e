/*
 * Carries one game between slots: Cut copies the entry and its plays into a private slot and
 * empties the source, and Paste copies them out again. No file moves before a paste into another
 * folder. The flag full_ alone tells whether a game is held, since a paste leaves the private
 * slot's contents in place.
 */
#include "clipboard.h"

#include "disc_file.h"
#include "platform/core/safe_name.h"

namespace tovi {

std::optional<std::string> Clipboard::LogPath() const {
    return platform::JoinSafe(folder_, game_.Title(), ".Log");
}

bool Clipboard::Cut(GameSlot& slot, const std::string& folder, CutPlace from) {
    if (!slot.IsRegistered() || full_) return false;
    // Copied before the clear: CopyFrom also reads plays still pending, which needs the source
    // slot's own folder and title.
    game_.CopyFrom(slot);
    slot.Clear();
    folder_ = folder;
    from_ = std::move(from);
    full_ = true;
    return true;
}

bool Clipboard::Paste(GameSlot& slot, const std::string& folder) {
    if (slot.IsRegistered() || !full_) return false;
    slot.CopyFrom(game_);
    if (folder_ != folder) {
        auto from = platform::JoinSafe(folder_, game_.Title(), ".Log");
        auto to = platform::JoinSafe(folder, game_.Title(), ".Log");
        // A log of that title already in the target stays, and the pasted game uses it. The
        // disc image's file goes where the log went.
        if (from && to && env_.files.Move(*from, *to)) {
            auto fromDisc = platform::JoinSafe(folder_, game_.Title(), disc_file::kSuffix);
            auto toDisc = platform::JoinSafe(folder, game_.Title(), disc_file::kSuffix);
            if (fromDisc && toDisc) disc_file::Follow(env_.files, *fromDisc, *toDisc);
        }
    }
    // CopyFrom leaves the target's folder as it was, so it is set here.
    slot.SetFolder(folder);
    full_ = false;
    return true;
}

void Clipboard::FolderMoved(const std::string& from, const std::string& to,
                            const std::string& newGroupName) {
    if (!full_ || folder_ != from) return;
    folder_ = to;
    from_.groupName = newGroupName;
}

}  // namespace tovi
