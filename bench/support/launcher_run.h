#pragma once
// The launcher as its main builds it, in this process, on the catalogue of a program folder
// with its own "tovi-keeper" beside "tovi": the same services, the fonts' configuration read
// ahead of the application, the same start-up through ToviApp. Only the message boxes are
// counted instead of shown (a benchmark expects none) and the drives are stand-ins, so no real
// drive is touched. A benchmark program makes it first thing in main, in place of its own
// QApplication.

#include <QApplication>
#include <array>
#include <memory>
#include <string>

#include "launcher/catalogue/document.h"
#include "launcher/play/play_services.h"
#include "launcher/play/qt/cd_prompt_dialog.h"
#include "launcher/play/qt/event_loop_process_wait.h"
#include "launcher/play/qt/still_playing_window.h"
#include "launcher/shell/tovi_app.h"
#include "launcher/view/dialog_services.h"
#include "launcher/view/launcher_form.h"
#include "launcher/view/launcher_window.h"
#include "platform/core/clock.h"
#include "platform/core/environment.h"
#include "platform/core/file_system.h"
#include "platform/core/sleeper.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/fake/fake_prompter.h"
#include "platform/processes/processes.h"
#include "platform/processes/program_resolver.h"
#include "platform/qt/font_set_up_ahead.h"
#include "platform/qt/qt_busy_sign.h"
#include "platform/qt/qt_desktop_opener.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_icon_source.h"

class QTabBar;

namespace tovi {
class GameButton;
}

namespace tovi::bench {

class LauncherRun {
public:
    // `programFolder` ends with '/'.
    LauncherRun(int& argc, char** argv, const std::string& programFolder);
    ~LauncherRun();
    LauncherRun(const LauncherRun&) = delete;
    LauncherRun& operator=(const LauncherRun&) = delete;

    // Starts the launcher as main does and returns once its window is exposed on the display;
    // false when it did not start or show.
    bool Start();

    LauncherWindow& Window() const { return *app_->Window(); }
    LauncherForm& Form() const { return *form_; }
    Catalogue& Games() const { return app_->Document()->Catalogue(); }
    // A left click on game button k of the shown group, or on the tab of group g, as the
    // window delivers it.
    void ClickButton(int k) const;
    void ClickTab(int g) const;
    // The button after the chosen slot's: never the chosen one, so a click on it chooses.
    int NextButton() const { return (form_->ChosenSlot() + 1) % kSlotsPerGroup; }
    // How many message boxes the launcher showed since the last call; each is also printed on
    // the standard error.
    std::size_t TakeMessages();

private:
    platform::FontSetUpAhead fonts_;
    QApplication application_;
    std::string programFolder_;
    platform::LinuxFileSystem files_;
    const platform::Environment environment_ = platform::Environment::OfProcess();
    platform::ProgramResolver programs_{files_, environment_, programFolder_};
    platform::FakePrompter prompter_;
    platform::QtIconSource icons_{programs_};
    platform::SystemClock clock_;
    platform::Services env_{files_, prompter_, icons_, clock_};
    platform::LinuxProcesses processes_{programFolder_ + "tovi-keeper"};
    EventLoopProcessWait processWait_;
    platform::FakeOpticalDrives drives_;
    platform::SystemSleeper sleeper_;
    CdPromptOnDemand cdPrompt_;
    platform::QtBusySign busy_;
    PlayServices play_{env_,    programs_, processes_, processWait_,
                       drives_, sleeper_,  cdPrompt_,  busy_};
    StillPlayingWindow stillPlaying_;
    platform::QtFileChooser chooser_;
    platform::QtDesktopOpener opener_;
    DialogServices dialogs_{chooser_, drives_, opener_};
    std::unique_ptr<ToviApp> app_;
    LauncherForm* form_ = nullptr;
    // Found once, so that a timed click holds no search through the window's widgets.
    std::array<GameButton*, kSlotsPerGroup> buttons_{};
    QTabBar* tabBar_ = nullptr;
};

// Delivers the updates the window has asked for: every widget that needs it is painted and the
// window's picture handed to the display before this returns.
void PaintNow();

}  // namespace tovi::bench
