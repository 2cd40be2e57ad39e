#pragma once
// A registered game in a temporary program folder, played through real processes: small shell
// scripts stand in for games. The drive, its pauses and the CD prompt are fakes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "launcher/play/game_play.h"
#include "platform/fake/fake_busy_sign.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/fake/fake_sleeper.h"
#include "tests/support/fake_cd_prompt.h"
#include "tests/support/keeper_path.h"
#include "tests/support/script_game.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {

inline constexpr const char* kStartFailed =
    "申し訳ございません.\nプロセスの実行に失敗しました.\n　　　　<m(__)m>";

// Waits in poll() and then lets the test move its clock, as if the game had taken that long.
class TestWait final : public platform::ProcessWait {
public:
    bool WaitForExit(platform::GameProcess& p) override {
        bool ended = real_.WaitForExit(p);
        if (then_) then_();
        return ended;
    }
    bool WaitForExitOrGoingOn(platform::GameProcess& p) override {
        return real_.WaitForExitOrGoingOn(p);
    }
    using platform::ProcessWait::LetGo;
    // A play whose end something follows is kept until the test calls EndLetGo.
    void LetGo(std::unique_ptr<platform::GameProcess> p, std::function<void()> ended) override {
        if (!ended || p->HasEnded()) return real_.LetGo(std::move(p), std::move(ended));
        letGo_.emplace_back(std::move(p), std::move(ended));
    }
    // Waits for each play let go with something to follow, then runs that.
    void EndLetGo() {
        auto plays = std::move(letGo_);
        letGo_.clear();
        for (auto& [play, ended] : plays)
            if (real_.WaitForExit(*play)) ended();
    }
    std::size_t LetGoWaiting() const { return letGo_.size(); }
    // From now on `then` runs once each wait has ended.
    void AfterEachWait(std::function<void()> then) { then_ = std::move(then); }

private:
    platform::PollProcessWait real_;
    std::function<void()> then_;
    std::vector<std::pair<std::unique_ptr<platform::GameProcess>, std::function<void()>>> letGo_;
};

// The window shown while a play goes on past its program: counts its showings and does what
// the test says (ends the play as the user would, or waits for its end).
class FakeStillPlaying final : public StillPlayingPrompt {
public:
    bool ShowUntilEnded(platform::GameProcess& play) override {
        ++shown_;
        return act_ ? act_(play) : true;
    }
    // What each showing does: true when the play ended (by the user or by itself).
    void WhenShown(std::function<bool(platform::GameProcess&)> act) { act_ = std::move(act); }
    int Shown() const { return shown_; }

private:
    int shown_ = 0;
    std::function<bool(platform::GameProcess&)> act_;
};

// A machine with an optical drive at every letter.
inline platform::FakeOpticalDrives DrivesDToQ() {
    platform::FakeOpticalDrives drives;
    drives.AddDrives("DEFGHIJKLMNOPQ");
    return drives;
}

class PlayFixture : public testing::Test {
protected:
    PlayFixture() : slot(env.services) {
        char here[4096];
        if (getcwd(here, sizeof here)) startFolder_ = here;
        MakeDir(folder / "グループ");
        MakeDir(folder / "games");
        WriteFile(Log(), "");
        Register("");
        slot.SetFolder(folder / "グループ");
        slot.LoadHistory();
        // The view starts every play in the program folder.
        if (chdir(folder.Path().c_str()) != 0) ADD_FAILURE() << "chdir";
    }
    ~PlayFixture() override {
        if (!startFolder_.empty() && chdir(startFolder_.c_str()) != 0) ADD_FAILURE() << "chdir";
    }

    std::string Log() const { return folder / "グループ/テスト.Log"; }
    // The slot holds the game "テスト" with this program text, drive and mode (Auto by default).
    void Register(const std::string& program, char drive = kNoDrive, int mode = 1) {
        slot.RestoreEntry(SlotEntry{J("テスト"), program, {}, drive, mode});
    }
    // Writes an executable script at `relative` and returns its full path.
    std::string Game(const std::string& relative, const std::string& body) {
        return WriteScriptGame(folder / relative, body);
    }
    // A game that notes each run in the file "runs" and ends at once.
    std::string CountingGame() { return Game("games/run", runs.NoteLine()); }
    int Runs() const { return runs.Runs(); }
    // One whole play the way the view runs it; whether it started.
    bool PlayOnce() {
        if (!game.StartPlay(slot, {})) return false;
        if (slot.IsAuto()) game.WaitForGame();
        game.FinishPlay();
        return true;
    }

    TempFolder folder;
    TestEnv env;
    GameSlot slot;
    RunCounter runs{folder / "runs"};
    // The launcher's environment as the play sees it; a test that changes a variable takes it
    // again.
    platform::Environment environment = platform::Environment::OfProcess();
    platform::ProgramResolver programs{env.files, environment, folder.Path()};
    platform::LinuxProcesses processes{KeeperPath()};
    TestWait wait;
    platform::FakeOpticalDrives drives = DrivesDToQ();
    platform::FakeSleeper sleeper;
    platform::FakeBusySign busy;
    FakeCdPrompt prompt;
    PlayServices services{env.services, programs, processes, wait, drives, sleeper, prompt, busy};
    GamePlay game{services, folder / "Tovi.play"};

private:
    std::string startFolder_;
};

}  // namespace tovi::test
