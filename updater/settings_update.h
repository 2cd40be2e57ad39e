#pragma once
// The update the updater's one button runs, in the program folder whatever the current folder
// is: reads the older "Tovi.ini", writes the catalogue in the current layout to "Tovi.110" and
// gives the folders Group00 to Group07 the names of their groups. "Tovi.ini" is never changed.

#include <string>

#include "catalogue.h"
#include "platform/core/file_system.h"
#include "platform/core/prompter.h"

namespace tovi::updater {

class SettingsUpdate {
public:
    // `executablePath` is the running program's full path as the file system names it.
    SettingsUpdate(platform::FileSystem& files, platform::Prompter& prompter,
                   const std::string& executablePath);

    // Each says what failed itself and returns false.
    bool ReadOldSettings();
    bool WriteNewSettings();
    // Stops at the first folder that cannot be renamed.
    bool RenameGroupFolders();
    // Reads, then writes and renames, the one not stopping the other; silent on success.
    void Run();

    const Catalogue& Contents() const { return catalogue_; }

private:
    // A file of the program folder; empty, which names no file, while the folder is unknown.
    std::string InFolder(const std::string& name) const;

    platform::FileSystem& files_;
    platform::Prompter& prompter_;
    std::string folder_;
    Catalogue catalogue_;
};

}  // namespace tovi::updater
