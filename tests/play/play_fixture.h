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
#include "platform/fake/fake_cd_commands.h"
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
        bool ended = real.WaitForExit(p);
        if (then) then();
        return ended;
    }
    bool WaitForExitOrGoingOn(platform::GameProcess& p) override {
        return real.WaitForExitOrGoingOn(p);
    }
    void LetGo(std::unique_ptr<platform::GameProcess> p) override { real.LetGo(std::move(p)); }
    platform::PollProcessWait real;
    std::function<void()> then;
};

// The window shown while a play goes on past its program: counts its showings and does what
// the test says (ends the play as the user would, or waits for its end).
class FakeStillPlaying final : public StillPlayingPrompt {
public:
    bool ShowUntilEnded(platform::GameProcess& play) override {
        ++shown;
        return act ? act(play) : true;
    }
    int shown = 0;
    std::function<bool(platform::GameProcess&)> act;
};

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
        if (slot.WaitsForGame()) game.WaitForGame();
        game.FinishPlay();
        return true;
    }

    TempFolder folder;
    TestEnv env;
    GameSlot slot;
    RunCounter runs{folder / "runs"};
    platform::LinuxProcesses processes{KeeperPath()};
    TestWait wait;
    platform::FakeCdCommands cd;
    platform::FakeSleeper sleeper;
    platform::FakeBusySign busy;
    FakeCdPrompt prompt;
    PlayServices services{env.services, processes, wait, cd, sleeper, prompt, busy};
    GamePlay game{services, folder / "Tovi.play"};

private:
    std::string startFolder_;
};

}  // namespace tovi::test
