#include "tovi_app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "about_dlg.h"
#include "launcher/catalogue/tovi_doc.h"
#include "launcher/res/app_icon.h"
#include "launcher/res/command_ids.h"
#include "launcher/view/tovi_view.h"
#include "main_frame.h"
#include "platform/cp932.h"
#include "platform/paths.h"

namespace tovi {
namespace {
constexpr const char* kCaption = "[Tovi] - The Game Launcher -";
constexpr const char* kAlreadyRunning =
    "Ｔｏｖｉ は既に起動しています．\n\n"
    "同じフォルダの Ｔｏｖｉ を二つ同時に起動することはできません．";
}  // namespace

ToviApp::ToviApp(platform::Services& env, std::string executablePath, PlayServices* play,
                 DialogServices* dialogs)
    : env_(env), exePath_(std::move(executablePath)), play_(play), dialogs_(dialogs) {}

ToviApp::~ToviApp() { EndRun(); }

ToviView* ToviApp::View() const { return frame_ ? frame_->View() : nullptr; }

bool ToviApp::InitInstance() {
    if (lock_.Acquire(platform::ContainingFolder(exePath_)) == InstanceLock::Result::Taken) {
        env_.prompter.Show(platform::Cp932(kAlreadyRunning));
        return false;
    }
    QGuiApplication::setWindowIcon(res::AppIcon());
    // The desktop matches the window to its menu entry (tovi.desktop) and shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovi"));
    // The document first: its messages about the settings file come before any window.
    doc_ = std::make_unique<ToviDoc>(env_, exePath_);
    if (endRequested_) {
        // The session ended while the document's messages were up: save and go.
        doc_.reset();
        return false;
    }
    frame_ = std::make_unique<MainFrame>();
    frame_->SetAppCommands([this](int id) { return OnAppCommand(id); });
    connect(frame_.get(), &MainFrame::closed, this, &ToviApp::OnFrameClosed, Qt::QueuedConnection);
    auto* view = new ToviView(*doc_, play_, dialogs_);
    frame_->SetView(view);
    view->OnInitialUpdate();
    // The caption is set before the window shows, so it never reads otherwise.
    frame_->setWindowTitle(QString::fromUtf8(kCaption));
    frame_->show();
    // A play the last run left in progress comes back once the window shows.
    QTimer::singleShot(0, view, [view] { view->TakeUpLastPlay(); });
    return true;
}

bool ToviApp::OnAppCommand(int id) {
    if (id != res::ID_APP_ABOUT) return false;
    OnAppAbout();
    return true;
}

void ToviApp::OnAppAbout() {
    AboutDialog about(frame_.get());
    about.exec();
}

void ToviApp::OnTerminationRequest() {
    if (!frame_) {
        // Still starting: the start-up ends as soon as the document is complete.
        endRequested_ = true;
        return;
    }
    // Refused while a game is played (the user is told why): the catalogue is saved now all the
    // same, so nothing is lost if the session ends the program regardless. The play itself is
    // recorded when the game ends.
    if (!frame_->close() && doc_) doc_->SaveSettings();
}

void ToviApp::OnFrameClosed() {
    EndRun();
    QCoreApplication::quit();
}

void ToviApp::EndRun() {
    // The frame and view go first; the document's end then writes "Tovi.ini".
    frame_.reset();
    doc_.reset();
}

}  // namespace tovi
