#pragma once
// The group commands, on the group shown: a new group in its place, a new name for it, a group
// file loaded into it. The group about to be replaced is written to its group file first. None
// acts while a play holds the form's choice: the played slot's group must stay as it is.

#include <optional>
#include <string>

#include "platform/core/file_chooser.h"

namespace tovi {

class Document;
class LauncherForm;

class GroupCommands {
public:
    // Without a chooser none of the commands acts.
    GroupCommands(Document& document, LauncherForm& form, platform::FileChooser* chooser)
        : document_(document), form_(form), chooser_(chooser) {}

    void NewGroup();
    void RenameGroup();
    void LoadGroup();

private:
    // Asks until the name is one no group bears; nothing when the user cancels. The dialog
    // reopens with what was last entered.
    std::optional<std::string> AskGroupName(const std::string& present);
    // The group shown, with the program folder as the working folder; nullopt when no command
    // may act now.
    std::optional<int> GroupToChange();

    Document& document_;
    LauncherForm& form_;
    platform::FileChooser* chooser_;
};

}  // namespace tovi
