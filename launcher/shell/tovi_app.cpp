#include "tovi_app.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include "about_dlg.h"
#include "launcher/catalogue/tovi_doc.h"
#include "launcher/res/app_icon.h"
#include "launcher/res/command_ids.h"
#include "launcher/view/tovi_view.h"
#include "main_frame.h"
#include "platform/core/cp932.h"
#include "platform/core/paths.h"
#include "platform/core/safe_save.h"

namespace tovi {
namespace {
constexpr const char* kCaption = "[Tovi] - The Game Launcher -";
constexpr const char* kAlreadyRunning =
    "Ｔｏｖｉ は既に起動しています．\n\n"
    "同じフォルダの Ｔｏｖｉ を二つ同時に起動することはできません．";
constexpr const char* kLockUnusable =
    "[Tovi.lock]を使用できないため, Ｔｏｖｉ を起動できません．\n\n"
    "[Tovi.lock]がファイル以外のもの(リンクなど)になっている場合は, 削除してから起動してください．";
// How often the end looks again whether the nested loops have returned.
constexpr int kEndRetryMs = 10;

int LoopLevel() { return QThread::currentThread()->loopLevel(); }
}  // namespace

ToviApp::ToviApp(platform::Services& env, std::string executablePath, PlayServices* play,
                 DialogServices* dialogs)
    : env_(env),
      prompter_(env.prompter),
      docEnv_{env.files, prompter_, env.icons, env.clock},
      exePath_(std::move(executablePath)),
      play_(play),
      dialogs_(dialogs) {}

ToviApp::~ToviApp() { EndRun(); }

ToviView* ToviApp::View() const { return frame_ ? frame_->View() : nullptr; }

bool ToviApp::TakeLock() {
    std::string folder = platform::ContainingFolder(exePath_);
    switch (lock_.Acquire(folder)) {
        case platform::FolderLock::Result::Held:
            // No other launcher is saving here: what a killed save of the launcher's left goes.
            platform::RemoveSaveLeftovers(folder, [](std::string_view file) {
                return file.empty() || file == "Tovi.ini" || file.ends_with(".tvg");
            });
            return true;
        case platform::FolderLock::Result::Unneeded:
            return true;
        case platform::FolderLock::Result::Taken:
            env_.prompter.Show(platform::Cp932(kAlreadyRunning));
            return false;
        case platform::FolderLock::Result::Unusable:
            env_.prompter.Show(platform::Cp932(kLockUnusable));
            return false;
    }
    return false;
}

bool ToviApp::InitInstance() {
    outerLevel_ = LoopLevel();
    if (!TakeLock() || startUpEnded_) return false;
    QGuiApplication::setWindowIcon(res::AppIcon());
    // The desktop matches the window to its menu entry (tovi.desktop) and shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovi"));
    // The document first: its messages about the settings file come before any window.
    doc_ = std::make_unique<ToviDoc>(docEnv_, exePath_, [this] { return startUpEnded_; });
    if (startUpEnded_) {
        // The session ended while the document's messages were up: it stopped loading and
        // writes nothing, so the files stay as this run found them.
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

int ToviApp::Exec() {
    // The run ends from the application's own loop, one level below the start-up's.
    outerLevel_ = LoopLevel() + 1;
    return QApplication::exec();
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
        startUpEnded_ = true;
        prompter_.Silence();
        modals_.CloseAll();
        return;
    }
    if (ending_) return;
    ToviView* view = View();
    if (view && view->PlayInProgress()) {
        // Refused while a game is played (the user is told why): the catalogue is saved now all
        // the same, so nothing is lost if the session ends the program regardless. The play
        // itself is recorded when the game ends.
        if (!frame_->close() && doc_) doc_->SaveSettings();
        return;
    }
    ending_ = true;
    prompter_.Silence();
    modals_.CloseAll();
    frame_->close();
}

void ToviApp::OnFrameClosed() {
    // A close can be carried out inside a modal window's loop: the frame, the view and the
    // document outlive it, and the run ends once every nested loop has returned.
    if (LoopLevel() > outerLevel_) {
        QTimer::singleShot(kEndRetryMs, this, &ToviApp::OnFrameClosed);
        return;
    }
    EndRun();
    QCoreApplication::quit();
}

void ToviApp::EndRun() {
    // The frame and view go first; the document's end then writes "Tovi.ini".
    frame_.reset();
    doc_.reset();
}

}  // namespace tovi
