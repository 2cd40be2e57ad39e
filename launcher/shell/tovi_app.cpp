#include "tovi_app.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "about_dlg.h"
#include "launcher/catalogue/tovi_doc.h"
#include "launcher/res/command_ids.h"
#include "launcher/view/tovi_view.h"
#include "main_frame.h"
#include "platform/cp932.h"

namespace tovi {
namespace {
constexpr const char* kCaption = "[Tovi] - The Game Launcher -";
constexpr const char* kAlreadyRunning =
    "Ｔｏｖｉ は既に起動しています．\n\n"
    "同じフォルダの Ｔｏｖｉ を二つ同時に起動することはできません．";

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}
}  // namespace

CToviApp::CToviApp(platform::Services& env, std::string executablePath, PlayServices* play)
    : m_env(env), m_exePath(std::move(executablePath)), m_play(play) {}

CToviApp::~CToviApp() { EndRun(); }

CToviView* CToviApp::View() const { return m_frame ? m_frame->View() : nullptr; }

bool CToviApp::InitInstance() {
    if (m_lock.Acquire(FolderOf(m_exePath)) == InstanceLock::Result::Taken) {
        m_env.prompter.Show(platform::Cp932(kAlreadyRunning));
        return false;
    }
    QGuiApplication::setWindowIcon(AppIcon());
    // The document first: its messages about the settings file come before any window.
    m_doc = std::make_unique<CToviDoc>(m_env, m_exePath);
    if (m_endRequested) {
        // The session ended while the document's messages were up: save and go.
        m_doc.reset();
        return false;
    }
    m_frame = std::make_unique<CMainFrame>();
    m_frame->SetAppCommands([this](int id) { return OnAppCommand(id); });
    connect(m_frame.get(), &CMainFrame::closed, this, &CToviApp::OnFrameClosed,
            Qt::QueuedConnection);
    auto* view = new CToviView(*m_doc, m_play);
    m_frame->SetView(view);
    view->OnInitialUpdate();
    // The caption is set before the window shows, so it never reads otherwise.
    m_frame->setWindowTitle(QString::fromUtf8(kCaption));
    m_frame->show();
    return true;
}

bool CToviApp::OnAppCommand(int id) {
    if (id != res::ID_APP_ABOUT) return false;
    OnAppAbout();
    return true;
}

void CToviApp::OnAppAbout() {
    CAboutDlg about(m_frame.get());
    about.exec();
}

void CToviApp::OnTerminationRequest() {
    if (!m_frame) {
        // Still starting: the start-up ends as soon as the document is complete.
        m_endRequested = true;
        return;
    }
    // Refused while a game is played (the user is told why): the catalogue is saved now all the
    // same, so nothing is lost if the session ends the program regardless. The play itself is
    // recorded when the game ends.
    if (!m_frame->close() && m_doc) m_doc->SaveSettings();
}

void CToviApp::OnFrameClosed() {
    EndRun();
    QCoreApplication::quit();
}

void CToviApp::EndRun() {
    // The frame and view go first; the document's end then writes "Tovi.ini".
    m_frame.reset();
    m_doc.reset();
}

}  // namespace tovi
