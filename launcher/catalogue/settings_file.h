#pragma once
// "Tovi.ini" in the program folder: the whole catalogue as 8 group blocks (group_block.h). It is
// read at start-up, saved right after every command that changed a file or folder, and saved
// once more when the launcher ends.

#include <functional>
#include <string>

namespace tovi {

class Catalogue;

class SettingsFile {
public:
    explicit SettingsFile(Catalogue& catalogue);
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Reads the file into the catalogue. With no file, as at a first start, names the groups,
    // creates the empty file and each group's folder. True when the file was read; otherwise
    // every slot is left empty, with no drive at all. Once `stopped` says so (the session ended
    // while a message was up), nothing more is created or shown.
    bool Load(const std::function<bool()>& stopped);
    // The save at the launcher's end; a failure is said to the user. A file that existed at the
    // start but could not be read is never replaced: the catalogue in memory is then the empty one.
    bool Save();
    // The save right after a command changed files or folders on disk, so that a crash never
    // leaves the disk and the catalogue disagreeing. Says nothing: the save at the end reports a
    // settings file that cannot be written.
    bool SaveAfterChange();

private:
    bool Write();

    Catalogue& catalogue_;
    std::string path_;
    bool unreadable_ = false;
    bool toldInPlace_ = false;  // the user knows "Tovi.ini" is no longer saved atomically
};

}  // namespace tovi
