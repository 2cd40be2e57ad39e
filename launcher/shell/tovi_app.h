#pragma once
// The launcher as an application: it makes sure it is the only launcher on its program
// folder, creates the document (whose messages come before any window), the main frame and
// the view, and at the end destroys the frame and then the document, which saves the catalogue.

#include <QObject>
#include <memory>
#include <string>

#include "instance_lock.h"
#include "platform/services.h"

namespace tovi {

class ToviDoc;
class MainFrame;
class ToviView;
struct PlayServices;
struct DialogServices;

class ToviApp : public QObject {
public:
    // `executablePath` is the running program's path (UTF-8). Without play services the
    // launcher shows its catalogue but starts no game, without dialog services it opens no
    // registration, group or install dialog.
    ToviApp(platform::Services& env, std::string executablePath, PlayServices* play = nullptr,
            DialogServices* dialogs = nullptr);
    ~ToviApp() override;

    // True when the main window is up; false to end the program.
    bool InitInstance();
    void OnAppAbout();
    // Ends the launcher the normal way, as closing its window does.
    void OnTerminationRequest();

    ToviDoc* Document() const { return doc_.get(); }
    MainFrame* Frame() const { return frame_.get(); }
    ToviView* View() const;

private:
    bool OnAppCommand(int id);
    void OnFrameClosed();
    void EndRun();

    platform::Services& env_;
    std::string exePath_;
    PlayServices* play_;
    DialogServices* dialogs_;
    InstanceLock lock_;
    std::unique_ptr<ToviDoc> doc_;
    std::unique_ptr<MainFrame> frame_;
    bool endRequested_ = false;
};

}  // namespace tovi
