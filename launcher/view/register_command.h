#pragma once
// Registering a game in the chosen slot, or changing the entry of the game it holds: the dialog
// reopens with what was entered until the entry is fit to be stored or the user cancels. The
// mode is stored last, so a cancelled registration never changes it.

namespace tovi::platform {
class ProgramResolver;
}

namespace tovi {

class Document;
class LauncherForm;
struct DialogServices;

class RegisterCommand {
public:
    // The program typed is checked the way a play finds it, and the file choosers open beside
    // what the fields name; without the programs' lookup or dialog services nothing is
    // registered.
    RegisterCommand(Document& document, LauncherForm& form,
                    const platform::ProgramResolver* programs, DialogServices* dialogs)
        : document_(document), form_(form), programs_(programs), dialogs_(dialogs) {}

    void Register();

private:
    Document& document_;
    LauncherForm& form_;
    const platform::ProgramResolver* programs_;
    DialogServices* dialogs_;
};

}  // namespace tovi
