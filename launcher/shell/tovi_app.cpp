#include "tovi_app.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include "launcher/catalogue/document.h"
#include "launcher/catalogue/say.h"
#include "launcher/view/launcher_window.h"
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
                 DialogServices* dialogs, std::string runtimeFolder)
    : env_(env),
      shown_(env.prompter, icon_),
      prompter_(shown_),
      docEnv_{env.files, prompter_, env.icons, env.clock},
      exePath_(std::move(executablePath)),
      play_(play),
      dialogs_(dialogs),
      runtimeFolder_(std::move(runtimeFolder)) {}

ToviApp::~ToviApp() { EndRun(); }

bool ToviApp::TakeLock() {
    std::string folder = platform::ContainingFolder(exePath_);
    switch (lock_.Acquire(folder)) {
        case platform::FolderLock::Result::Held:
            // No other launcher is saving here: what a killed save of the launcher's left goes.
            platform::RemoveSaveLeftovers(folder, [](std::string_view file) {
                return file.empty() || file == "Tovi.ini" || file == kLeftOutFileName ||
                       file.ends_with(".tvg");
            });
            ListenForRaise(folder);
            return true;
        case platform::FolderLock::Result::Unneeded:
            return true;
        case platform::FolderLock::Result::Taken:
            Say(shown_, kAlreadyRunning);
            // The user meant the launcher already running: it comes to the front. The updater,
            // which holds the folder while it works, has nothing to raise and listens for nothing.
            if (!runtimeFolder_.empty()) platform::AskToRaise(runtimeFolder_, folder);
            return false;
        case platform::FolderLock::Result::Unusable:
            Say(shown_, kLockUnusable);
            return false;
    }
    return false;
}

void ToviApp::ListenForRaise(const std::string& folder) {
    if (runtimeFolder_.empty()) return;
    // From the lock on, so a second start during this one's start-up messages raises them.
    raiseRequests_ = platform::RaiseRequests::Listen(runtimeFolder_, folder);
    if (!raiseRequests_) return;
    raiseNotifier_ =
        std::make_unique<QSocketNotifier>(raiseRequests_->Descriptor(), QSocketNotifier::Read);
    connect(raiseNotifier_.get(), &QSocketNotifier::activated, this, [this] {
        if (raiseRequests_->TakeRequests()) ComeToFront();
    });
}

void ToviApp::ComeToFront() {
    if (window_ && window_->isMinimized())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = window_.get();
    if (!front) return;
    front->raise();
    front->activateWindow();
}

bool ToviApp::Start() {
    outerLevel_ = LoopLevel();
    if (!TakeLock() || startUpEnded_) return false;
    // The desktop matches the window to its menu entry (tovi.desktop) and shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovi"));
    // The document first: its messages about the settings file come before any window.
    document_ =
        std::make_unique<tovi::Document>(docEnv_, exePath_, [this] { return startUpEnded_; });
    if (startUpEnded_) {
        // The session ended while the document's messages were up: it stopped loading and is
        // not saved, so the files stay as this run found them.
        document_.reset();
        return false;
    }
    window_ = std::make_unique<LauncherWindow>(*document_, play_, dialogs_);
    connect(window_.get(), &LauncherWindow::closed, this, &ToviApp::OnWindowClosed,
            Qt::QueuedConnection);
    connect(window_.get(), &LauncherWindow::firstShown, this, [this] { icon_.Set(); });
    // The caption is set before the window shows, so it never reads otherwise.
    window_->setWindowTitle(QString::fromUtf8(kCaption));
    window_->show();
    // A play the last run left in progress comes back once the window shows.
    LauncherWindow* window = window_.get();
    QTimer::singleShot(0, window, [window] { window->TakeUpLastPlay(); });
    return true;
}

int ToviApp::Exec() {
    // The run ends from the application's own loop, one level below the start-up's.
    outerLevel_ = LoopLevel() + 1;
    return QApplication::exec();
}

void ToviApp::EndSession() {
    if (!window_) {
        startUpEnded_ = true;
        prompter_.Silence();
        modals_.CloseAll();
        return;
    }
    if (ending_) return;
    if (window_->PlayInProgress()) {
        // Refused while a game is played (the user is told why): the catalogue is saved now all
        // the same, so nothing is lost if the session ends the program regardless. The play
        // itself is recorded when the game ends.
        if (!window_->CloseAtSessionEnd()) document_->Settings().Save();
        return;
    }
    ending_ = true;
    prompter_.Silence();
    modals_.CloseAll();
    window_->CloseAtSessionEnd();
}

void ToviApp::OnWindowClosed() {
    // A close can be carried out inside a modal window's loop: the window and the document
    // outlive it, and the run ends once every nested loop has returned.
    if (LoopLevel() > outerLevel_) {
        QTimer::singleShot(kEndRetryMs, this, &ToviApp::OnWindowClosed);
        return;
    }
    EndRun();
    QCoreApplication::quit();
}

void ToviApp::EndRun() {
    // The window goes first; then "Tovi.ini" is written, once, from the catalogue as it stands.
    window_.reset();
    if (document_) document_->Settings().Save();
    document_.reset();
}

}  // namespace tovi
