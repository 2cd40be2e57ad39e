#pragma once
// The update the updater's one button runs, in the program folder whatever the current folder
// is: reads the older "Tovi.ini", writes the catalogue in the current layout to "Tovi.110" and
// gives the folders Group00 to Group07 the names of their groups. "Tovi.ini" is never changed.
// A file that needs no update (empty, or of the current layout) and a folder a launcher is
// running on are refused before anything is written; the folder is held while the update works,
// so no launcher starts on it meanwhile.

#include <string>

#include "catalogue.h"
#include "platform/core/file_system.h"
#include "platform/core/folder_lock.h"
#include "platform/core/prompter.h"

namespace tovi::updater {

class SettingsUpdate {
public:
    // Whether the folder is held while the update works: with the launchers' lock on the real
    // folder, or not at all where the files are not on disk (kept in memory by a test).
    enum class Lock { Folder, None };

    // `executablePath` is the running program's full path as the file system names it.
    SettingsUpdate(platform::FileSystem& files, platform::Prompter& prompter,
                   const std::string& executablePath, Lock lock = Lock::Folder);

    // Each says what failed itself and returns false. A file that is empty or of the current
    // layout is no old file.
    bool ReadOldSettings();
    bool WriteNewSettings();
    // Stops at the first folder that cannot be renamed.
    bool RenameGroupFolders();
    // Reads, takes the folder's lock and reads again under it, then writes and renames, the one
    // not stopping the other; silent on success. The lock goes when the update ends.
    void Run();

    const Catalogue& Contents() const { return catalogue_; }

private:
    // A file of the program folder; empty, which names no file, while the folder is unknown.
    std::string InFolder(const std::string& name) const;
    // The launchers' lock on the program folder; false, said, when a launcher holds it or it
    // cannot be held.
    bool HoldFolder(platform::FolderLock& lock);

    platform::FileSystem& files_;
    platform::Prompter& prompter_;
    std::string folder_;
    Lock lock_;
    Catalogue catalogue_;
};

}  // namespace tovi::updater
