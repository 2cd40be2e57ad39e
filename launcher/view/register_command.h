#pragma once
// Registering a game in the chosen slot, or changing the entry of the game it holds: the dialog
// reopens with what was entered until the entry is fit to be stored or the user cancels. The
// mode is stored last, so a cancelled registration never changes it.

namespace tovi {

class Document;
class GamePlay;
class LauncherForm;
struct DialogServices;

class RegisterCommand {
public:
    // The program typed is checked the way the game play starts it; without a game play or
    // dialog services nothing is registered.
    RegisterCommand(Document& document, LauncherForm& form, const GamePlay* game,
                    DialogServices* dialogs)
        : document_(document), form_(form), game_(game), dialogs_(dialogs) {}

    void Register();

private:
    Document& document_;
    LauncherForm& form_;
    const GamePlay* game_;
    DialogServices* dialogs_;
};

}  // namespace tovi
