#pragma once
// The commands that change the chosen slot: initialise its history, delete its game, cut the
// game and paste it into another slot. Each makes the program folder the working folder first,
// since a play leaves it in the game's folder, and shows what it changed. While a play holds the
// form's choice none of them acts: the played slot must stay as it is.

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

private:
    Document& document_;
    LauncherForm& form_;
};

}  // namespace tovi
