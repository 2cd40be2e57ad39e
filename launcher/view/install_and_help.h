#pragma once
// Install support, help and the about box: the commands that hand something on a disc or beside
// the program to other programs, or tell about the program.

class QWidget;

namespace tovi {

class Catalogue;
struct DialogServices;
struct PlayServices;

class InstallAndHelp {
public:
    // Without play and dialog services nothing is installed; without dialog services no help is
    // shown.
    InstallAndHelp(Catalogue& catalogue, QWidget& window, PlayServices* play,
                   DialogServices* dialogs)
        : catalogue_(catalogue), window_(window), play_(play), dialogs_(dialogs) {}

    // Asks for the drive, then installs the game from the disc in it.
    void InstallFromDisc();
    // "Tovi.txt" beside the program, opened with the desktop.
    void ShowHelp();
    void ShowAbout();

private:
    Catalogue& catalogue_;
    QWidget& window_;
    PlayServices* play_;
    DialogServices* dialogs_;
};

}  // namespace tovi
