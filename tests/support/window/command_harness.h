#pragma once
// The launcher window with real plays: games are small shell scripts run as real processes,
// an Auto-mode play waits in the window's nested event loop, and the drive and its prompt are
// fakes. Helpers open the menu bar's popups and the context menus the way a user does.

#include <QMenu>
#include <QPoint>
#include <functional>
#include <string>

#include "launcher/play/game_play.h"
#include "launcher/play/qt/event_loop_process_wait.h"
#include "platform/fake/fake_busy_sign.h"
#include "platform/fake/fake_desktop_opener.h"
#include "platform/fake/fake_file_chooser.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/fake/fake_sleeper.h"
#include "tests/support/fake_cd_prompt.h"
#include "tests/support/keeper_path.h"
#include "tests/support/script_game.h"
#include "tests/support/window/view_harness.h"

class QWidget;

namespace tovi::test {

// Every game of the catalogue fixture runs "game.sh" of the program folder.
class CommandHarness : public ViewHarness {
protected:
    CommandHarness() {
        playServices = &services;
        dialogServices = &dialogs;
    }
    void TearDown() override;

    // Writes "game.sh": it notes each run in "runs", then runs `body`.
    void WriteGame(const std::string& body);
    int Runs() const { return runs.Runs(); }

    // The items of the file, group and game popups that are enabled once each popup has been
    // opened (so the update pass has run), by short name in menu order: "exit new rename load
    // play register init cut paste delete" when everything is enabled.
    std::string MenuBar();
    // Opens the popup that holds the command and chooses it if it is enabled; whether it was.
    bool Choose(int id);
    // The enabled items of a popup as it stands, by the same names.
    static std::string EnabledItems(const QMenu& popup);

    // Runs `check` from the event loop once `start` is under way (a play waits or its dialog is
    // up); `seen` tells whether it ran.
    static void During(std::function<void()> check, bool& seen, int afterMs = 80);
    // A right click delivered to the widget at a point of its own, as the window delivers it.
    static void RightClick(QWidget* widget, const QPoint& at);
    // Acts on the context menu once it is up; `seen` tells whether one appeared. It is closed
    // afterwards if `act` left it open.
    static void WhenPopup(std::function<void(QMenu&)> act, bool& seen);
    // Clicks the item of a command in an open popup.
    static void ClickItem(QMenu& popup, int id);

    // The launcher's environment as the window's commands see it; a test that changes a
    // variable takes it again.
    platform::Environment environment = platform::Environment::OfProcess();
    platform::ProgramResolver programs{env.files, environment, folder.Path()};
    platform::LinuxProcesses processes{KeeperPath()};
    EventLoopProcessWait wait;
    platform::FakeOpticalDrives drives;
    platform::FakeSleeper sleeper;
    platform::FakeBusySign busy;
    FakeCdPrompt prompt;
    PlayServices services{env.services, programs, processes, wait, drives, sleeper, prompt, busy};
    platform::FakeFileChooser chooser;
    platform::FakeDesktopOpener opener;
    DialogServices dialogs{chooser, drives, opener};
    RunCounter runs{folder / "runs"};
};

}  // namespace tovi::test
