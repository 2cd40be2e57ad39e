#pragma once
// Playing the chosen game, and taking up the play a crashed launcher left in progress: the
// game's start and end as the form shows them, and the launcher kept from ending under a play.
// From a successful start until the play is recorded the play holds the form's choice: nothing
// may then change, move or play a slot, switch groups or end the launcher.

#include <QObject>

namespace tovi {

class Document;
class GamePlay;
class LauncherForm;

class PlayCommands : public QObject {
    Q_OBJECT
public:
    // Without a game play nothing is started.
    PlayCommands(Document& document, LauncherForm& form, GamePlay* game);

    // Plays the chosen game: in Auto mode the window stays live until the game's process ends,
    // in manual mode a dialog holds it until the user ends the play.
    void Play();
    // Once the window shows: a play the last run left in progress is recorded, told, or, when
    // its game still runs, taken up with its group and slot shown as in a play started here.
    void TakeUpLastPlay();

    // The next play's start readied once the launcher is idle (its keeper started ahead): once
    // the window shows, and again after each play and each start that failed.
    void StartKeeperAhead();

    // From a successful start of a game until its play is recorded, in either mode.
    bool InProgress() const;
    // An Auto-mode play waits for its game: the window stays live meanwhile.
    bool InAutoWait() const { return InProgress() && !waitsForUser_; }
    // Whether a play keeps the launcher from ending now; if so, the user is told why, once
    // however many close requests come while the message is up.
    bool RefuseClose();

signals:
    // A play has started: its wait for the game or for the user begins.
    void started();
    // A play has been recorded (or could not be, and the user was told) and shown.
    void ended();

private:
    void WaitForTheGame();
    void LetTheUserEndThePlay();
    void Hold();
    void Release();

    Document& document_;
    LauncherForm& form_;
    GamePlay* game_;
    bool waitsForUser_ = false;       // a manual-mode play waits for the user to end it
    bool refusingClose_ = false;      // the refusal is on screen
    bool lastPlayLookedFor_ = false;  // the journal of the last run has been looked at
};

}  // namespace tovi
