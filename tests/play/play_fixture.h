#pragma once
// A registered game in a temporary program folder, played through real processes: small shell
// scripts stand in for games. The drive, its pauses and the CD prompt are fakes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "fake_cd_prompt.h"
#include "launcher/play/game_play.h"
#include "platform/fake/fake_cd_commands.h"
#include "platform/fake/fake_sleeper.h"
#include "tests/support/keeper_path.h"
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
    platform::PollProcessWait real;
    std::function<void()> then;
};

class PlayFixture : public testing::Test {
protected:
    PlayFixture() : slot(env.services) {
        char here[4096];
        if (getcwd(here, sizeof here)) startFolder_ = here;
        MakeDir(dir / "グループ");
        MakeDir(dir / "games");
        WriteFile(Log(), "");
        slot.m_szTitle = J("テスト");
        slot.SetFolder(J(dir / "グループ"));
        slot.m_nMode = 1;
        Load();
        // The view starts every play in the program folder.
        if (chdir(dir.Path().c_str()) != 0) ADD_FAILURE() << "chdir";
    }
    ~PlayFixture() override {
        if (!startFolder_.empty() && chdir(startFolder_.c_str()) != 0) ADD_FAILURE() << "chdir";
    }

    std::string Log() const { return dir / "グループ/テスト.Log"; }
    void Load() {
        slot.LoadPlayCount();
        slot.AllocHistory();
        slot.LoadHistory();
    }
    // Writes an executable script at `relative` and returns its full path.
    std::string Game(const std::string& relative, const std::string& body) {
        std::string path = dir / relative;
        WriteFile(path, "#!/bin/sh\n" + body + "\n");
        chmod(path.c_str(), 0755);
        return path;
    }
    // A game that notes each run in the file "runs" and ends at once.
    std::string CountingGame() { return Game("games/run", "echo run >> '" + (dir / "runs") + "'"); }
    int Runs() const {
        if (!Exists(dir / "runs")) return 0;
        std::string s = ReadFile(dir / "runs");
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    }
    // One whole play the way the view runs it; the result of StartPlay.
    int PlayOnce() {
        int started = game.StartPlay(slot);
        if (!started) return 0;
        if (slot.m_nMode) game.WaitForGame();
        game.FinishPlay();
        return started;
    }

    TempFolder dir;
    TestEnv env;
    GameSlot slot;
    platform::LinuxProcesses processes{KeeperPath()};
    TestWait wait;
    platform::FakeCdCommands cd;
    platform::FakeSleeper sleeper;
    FakeCdPrompt prompt;
    PlayServices services{env.services, processes, wait, cd, sleeper, prompt};
    GamePlay game{services};

private:
    std::string startFolder_;
};

}  // namespace tovi::test
