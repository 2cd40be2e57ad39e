#pragma once
// Group files: one group block (group_block.h) in "<name>.tvg" of the program folder. A group's
// file is written whenever the group is about to be replaced, and a group file chosen by the
// user is read back into a tab.

#include <optional>
#include <string>

#include "platform/core/file_chooser.h"

namespace tovi {

class Catalogue;

class GroupFiles {
public:
    explicit GroupFiles(Catalogue& catalogue) : catalogue_(catalogue) {}

    // Writes group g's file, replacing it atomically; false when it cannot be written.
    bool Export(int g);
    // Lets the user choose a group file and reads it. Nothing when the user cancels, when the
    // file is named like a loaded group or cannot be read (both said to the user).
    std::optional<std::string> Open(platform::FileChooser& chooser);
    // Puts a group file's block into group g and loads its games' histories from the group's
    // folder. False, said and with nothing changed, when the block names another loaded group:
    // two tabs would share one folder.
    bool Load(int g, const std::string& bytes);

private:
    Catalogue& catalogue_;
};

}  // namespace tovi
