#pragma once
// Install support, help and the about box: the commands that hand something on a disc or beside
// the program to other programs, or tell about the program.

#include <QPointer>
#include <string>

#include "launcher/help/help_window.h"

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
    // "Tovi.txt" beside the program, read anew into the help window, which is made the first
    // time and brought to the front; its button hands the file to the desktop's editor.
    void ShowHelp();
    void ShowAbout();

private:
    std::string HelpPath() const;
    void OpenHelpInEditor();

    Catalogue& catalogue_;
    QWidget& window_;
    PlayServices* play_;
    DialogServices* dialogs_;
    QPointer<HelpWindow> help_;  // a window of the frame's: it goes with the frame
};

}  // namespace tovi
