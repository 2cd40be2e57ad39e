#pragma once
// The launcher's window on a benchmark catalogue, as the program builds it: the real files,
// Qt's icons, the system clock, games started through the keeper and waited for in the window's
// event loop; only the CD drive, its pauses and its prompt are stand-ins, and the message boxes,
// of which a benchmark expects none.

#include <memory>
#include <string>

#include "bench/support/bench_catalogue.h"
#include "launcher/play/play_services.h"
#include "launcher/play/qt/event_loop_process_wait.h"
#include "launcher/shell/main_frame.h"
#include "launcher/view/tovi_view.h"
#include "platform/core/clock.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/fake/fake_prompter.h"
#include "platform/fake/fake_sleeper.h"
#include "platform/qt/qt_busy_sign.h"
#include "platform/qt/qt_icon_source.h"
#include "tests/support/fake_cd_prompt.h"
#include "tests/support/temp_folder.h"

namespace tovi::bench {

class BenchWindow {
public:
    // On a catalogue written for it, in a folder of its own: every game runs `program` in Auto
    // mode; `keeper` is the game keeper's path.
    BenchWindow(Plays plays, const std::string& program, const std::string& keeper);
    // On the catalogue of an existing program folder (its path ending with '/').
    BenchWindow(const std::string& programFolder, const std::string& keeper);
    ~BenchWindow();

    ToviView& View() const { return *view_; }
    MainFrame& Frame() const { return *frame_; }
    ToviDoc& Document() const { return *doc_; }
    // A left click on game button k, or on the tab of group g, as the window delivers it.
    void ClickButton(int k) const;
    void ClickTab(int g) const;
    // The button after the current slot's: never the checked one, so a click on it selects.
    int NextButton() const;
    // Every message box the window showed since the last call.
    std::size_t TakeMessages() { return prompter_.Take().size(); }

private:
    void Open();

    std::unique_ptr<test::TempFolder> folder_;
    std::string programFolder_;  // ending with '/'
    platform::LinuxFileSystem files_;
    platform::FakePrompter prompter_;
    const platform::Environment environment_ = platform::Environment::OfProcess();
    platform::ProgramResolver programs_{files_, environment_, programFolder_};
    platform::QtIconSource icons_{programs_};
    platform::SystemClock clock_;
    platform::Services services_{files_, prompter_, icons_, clock_};
    platform::LinuxProcesses processes_;
    EventLoopProcessWait wait_;
    platform::FakeOpticalDrives drives_;
    platform::FakeSleeper sleeper_;
    test::FakeCdPrompt cdPrompt_;
    platform::QtBusySign busy_;
    PlayServices play_{services_, programs_, processes_, wait_,
                       drives_,   sleeper_,  cdPrompt_,  busy_};
    std::unique_ptr<ToviDoc> doc_;
    std::unique_ptr<MainFrame> frame_;
    ToviView* view_ = nullptr;
};

// Delivers the updates the window has asked for: every widget that needs it is painted and the
// window's picture handed to the display before this returns.
void PaintNow();

}  // namespace tovi::bench
