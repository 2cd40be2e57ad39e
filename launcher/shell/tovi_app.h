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

class CToviDoc;
class CMainFrame;
class CToviView;
struct PlayServices;

class CToviApp : public QObject {
public:
    // `executablePath` is the running program's path (UTF-8). Without play services the
    // launcher shows its catalogue but starts no game.
    CToviApp(platform::Services& env, std::string executablePath, PlayServices* play = nullptr);
    ~CToviApp() override;

    // True when the main window is up; false to end the program.
    bool InitInstance();
    void OnAppAbout();
    // Ends the launcher the normal way, as closing its window does.
    void OnTerminationRequest();

    CToviDoc* Document() const { return m_doc.get(); }
    CMainFrame* MainFrame() const { return m_frame.get(); }
    CToviView* View() const;

private:
    bool OnAppCommand(int id);
    void OnFrameClosed();
    void EndRun();

    platform::Services& m_env;
    std::string m_exePath;
    PlayServices* m_play;
    InstanceLock m_lock;
    std::unique_ptr<CToviDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_endRequested = false;
};

}  // namespace tovi
