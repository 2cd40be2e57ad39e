#pragma once
// What the launcher knows for a run, in its parts: the catalogue, the settings file it is read
// from and saved to, the group files, the clipboard and the note of games left out at the end
// of a session. Making it loads "Tovi.ini" and every game's history, then tells of the games
// the last session left out; nothing is saved when it goes: the application saves the settings
// at its end.

#include <functional>
#include <optional>
#include <string>

#include "catalogue.h"
#include "clipboard.h"
#include "group_files.h"
#include "left_out_games.h"
#include "settings_file.h"

namespace tovi {

// A slot of the catalogue: its group and its place in the group.
struct SlotPlace {
    int group = 0;
    int slot = 0;
    bool operator==(const SlotPlace&) const = default;
};

class Document {
public:
    // `executablePath` is the running program's full path, as the file system names it: its
    // folder is the program folder. Once `stopLoading` says so (the session ended while a
    // start-up message was up), loading stops: nothing more is read, created or shown.
    Document(platform::Services& env, const std::string& executablePath,
             const std::function<bool()>& stopLoading = {});
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    tovi::Catalogue& Catalogue() { return catalogue_; }
    const tovi::Catalogue& Catalogue() const { return catalogue_; }
    SettingsFile& Settings() { return settings_; }
    tovi::GroupFiles& GroupFiles() { return groupFiles_; }
    tovi::Clipboard& Clipboard() { return clipboard_; }
    tovi::LeftOutGames& LeftOutGames() { return leftOut_; }

    // The catalogue's rename of group g, with a game cut from the group: its log moves with the
    // folder, and the clipboard follows it there.
    bool RenameGroup(int g, const std::string& name);
    // Before the launcher ends, the game on the clipboard goes back into the catalogue: into
    // its own place in its group, the group found by its name, when that place is free; else
    // into the first free place of that group; else into the first free place of any group.
    // Its log moves as a paste moves it. Where it went; nullopt when the clipboard is empty or
    // no place is free (the clipboard then keeps the game).
    std::optional<SlotPlace> PutBackCutGame();

private:
    tovi::Catalogue catalogue_;
    SettingsFile settings_;
    tovi::GroupFiles groupFiles_;
    tovi::Clipboard clipboard_;
    tovi::LeftOutGames leftOut_;
};

}  // namespace tovi
