#pragma once
// The launcher as an application: it makes sure it is the only launcher on its program
// folder, creates the document (whose messages come before any window) and the main window, and
// at the end destroys the window, saves the catalogue and lets the document go. A second
// launcher on the folder says so and asks the first to come to the front.

#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <string>

#include "app_icon_later.h"
#include "modal_windows.h"
#include "platform/core/folder_lock.h"
#include "platform/core/services.h"
#include "platform/instance/raise_requests.h"
#include "quiet_prompter.h"

namespace tovi {

class Document;
class LauncherWindow;
struct PlayServices;
struct DialogServices;

class ToviApp : public QObject {
public:
    // `executablePath` is the running program's path (UTF-8). Without play services the
    // launcher shows its catalogue but starts no game, without dialog services it opens no
    // registration, group or install dialog. `runtimeFolder` ($XDG_RUNTIME_DIR) holds the socket
    // through which a second launcher asks this one to come to the front; without one it asks
    // and is asked nothing.
    ToviApp(platform::Services& env, std::string executablePath, PlayServices* play = nullptr,
            DialogServices* dialogs = nullptr, std::string runtimeFolder = {});
    ~ToviApp() override;

    // Takes the folder's lock, loads the document and shows the main window: true when the
    // window is up; false to end the program.
    bool Start();
    // Runs the application's event loop until the launcher has ended.
    int Exec();
    // The session ends: the launcher closes the normal way, once every modal window it shows
    // has been closed. During the start-up it ends at once and touches no file; while a game is
    // played it stays, and the catalogue is saved now.
    void EndSession();

    tovi::Document* Document() const { return document_.get(); }
    LauncherWindow* Window() const { return window_.get(); }

private:
    bool TakeLock();
    void ListenForRaise(const std::string& folder);
    // Raises and activates what the user works in: the modal window up, else the main window.
    void ComeToFront();
    void OnWindowClosed();
    void EndRun();

    platform::Services& env_;
    AppIconLater icon_;
    IconBeforeMessages shown_;  // every message of the launcher's, the icon set first
    QuietPrompter prompter_;
    platform::Services docEnv_;  // the document's: its messages go quiet once the session ends
    std::string exePath_;
    PlayServices* play_;
    DialogServices* dialogs_;
    std::string runtimeFolder_;
    platform::FolderLock lock_;
    std::unique_ptr<platform::RaiseRequests> raiseRequests_;
    std::unique_ptr<QSocketNotifier> raiseNotifier_;  // goes before the requests it watches
    ModalWindows modals_;
    std::unique_ptr<tovi::Document> document_;
    std::unique_ptr<LauncherWindow> window_;
    int outerLevel_ = 0;         // the event loop level the run ends from
    bool startUpEnded_ = false;  // the session ended during the start-up
    bool ending_ = false;        // the session ended: the launcher is closing
};

}  // namespace tovi
