#pragma once
// The commands that change the chosen slot: initialise its history, delete its game, cut the
// game and paste it into another slot. Each makes the program folder the working folder first,
// since a play leaves it in the game's folder, and shows what it changed. While a play holds the
// form's choice none of them acts: the played slot must stay as it is. Before the launcher ends,
// a game left on the clipboard is put back.

namespace tovi {

class Document;
class LauncherForm;

class SlotCommands {
public:
    SlotCommands(Document& document, LauncherForm& form) : document_(document), form_(form) {}

    void Initialise();
    void Delete();
    // A refused cut or paste changes nothing and says nothing; the slot is shown all the same.
    void Cut();
    void Paste();

    // How the launcher is ending: closed by the user, or by the end of the desktop session.
    enum class Ending { User, Session };
    // A game still on the clipboard goes back into a free place of the catalogue, saved at
    // once. Where no place is free, the user is asked whether to end all the same, leaving the
    // game out of the catalogue (its log stays); at a session's end nobody is asked and the
    // game is noted for the next start. False when the user chose to keep the launcher open.
    bool PutBackCutGame(Ending ending);

private:
    Document& document_;
    LauncherForm& form_;
};

}  // namespace tovi
