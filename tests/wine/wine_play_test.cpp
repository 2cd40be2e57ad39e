// A Windows game's own small launcher under the real Wine, in the suite's prefix: it starts the
// game (which runs two seconds) and exits at once. The play lasts until the game has ended, not
// until its launcher did, and not until Wine's own server and services, which outlive it, have.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/tool_runner.h"
#include "tests/play/play_fixture.h"
#include "tests/support/wine_test_prefix.h"

extern char** environ;

namespace tovi::test {
namespace {
namespace fs = std::filesystem;

// Runs a program to its end, its standard descriptors on /dev/null (a server it starts in the
// background holds nothing of the test's).
void RunQuietly(const std::string& program, const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd < 3; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}

// True when a process of that name (its comm) runs.
bool ProcessRuns(const std::string& name) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::string comm;
        std::getline(std::ifstream(entry.path().string() + "/comm"), comm);
        if (comm == name) return true;
    }
    return false;
}

class WineLauncher : public PlayFixture {
protected:
    void SetUp() override {
        if (std::string failed = ReadyForRealWine(TOVI_WINE_TEST_LAUNCHER, Prefix());
            !failed.empty())
            GTEST_SKIP() << failed;
        fs::create_directories(GameFolder());
        for (const char* program : {TOVI_WINE_TEST_GAME, TOVI_WINE_TEST_LAUNCHER})
            fs::copy_file(program, GameFolder() + "/" + fs::path(program).filename().string(),
                          fs::copy_options::overwrite_existing);
        fs::remove(GameFolder() + "/game-done.txt");
        // Debian's own server lingers for no second after the last program (its wrapper runs it
        // with -p0), so its services end at once; this one lingers for five, and so do the
        // services. WINESERVER names it, and since Debian's Wine prefers the server beside its
        // loader, it is started here first: the play's programs then find it running.
        std::string server = folder / "lingering-wineserver";
        WriteScriptGame(server, "exec wineserver -p5 \"$@\"");
        setenv("WINESERVER", server.c_str(), 1);
        RunQuietly(server, {});
        environment = platform::Environment::OfProcess();  // the prefix's, as the play sees it
        realServices.stillPlaying = &stillPlaying;
        stillPlaying.WhenShown([](platform::GameProcess& play) {
            return platform::PollProcessWait().WaitForExit(play);
        });
        realSlot.RestoreEntry(
            SlotEntry{J("Wineゲーム"), "C:\\Tovi Play Test\\launcher.exe -x", {}, kNoDrive, 1});
        realSlot.SetFolder(folder / "グループ");
        WriteFile(folder / "グループ/Wineゲーム.Log", "");
        realSlot.LoadHistory();
    }
    void TearDown() override {
        if (auto server = platform::FindOnPath("wineserver"))
            platform::RunTool(*server, {"-k"}, std::chrono::seconds(30));
        unsetenv("WINESERVER");
        unsetenv("WINEPREFIX");
        unsetenv("WINEDEBUG");
    }
    static std::string Prefix() { return TOVI_WINE_TEST_PREFIX; }
    static std::string GameFolder() { return Prefix() + "/drive_c/Tovi Play Test"; }
    // Seconds since the game wrote its last file, as it ended.
    double SinceTheGameEnded() const {
        struct stat st {};
        if (stat((GameFolder() + "/game-done.txt").c_str(), &st) != 0) return -1;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<double>(now.tv_sec - st.st_mtim.tv_sec) +
               static_cast<double>(now.tv_nsec - st.st_mtim.tv_nsec) / 1e9;
    }
    int RecordedSeconds() const {
        return realSlot.PlayCount() == 1 ? TimeSpanHms::ToSeconds(realSlot.Plays()[0].duration)
                                         : -1;
    }

    FakeStillPlaying stillPlaying;
    platform::SystemClock clock;
    platform::Services real{env.files, env.prompter, env.icons, clock};
    PlayServices realServices{real, programs, processes, wait, drives, sleeper, prompt, busy};
    GameSlot realSlot{real};
};

TEST_F(WineLauncher, IsTimedUntilTheGameItStartedEndsNotUntilWinesServicesDo) {
    GamePlay play(realServices, folder / "Tovi.play");
    ASSERT_TRUE(play.StartPlay(realSlot, {}));
    EXPECT_TRUE(play.WaitForGame());
    double since = SinceTheGameEnded();
    bool servicesRun = ProcessRuns("services.exe");
    play.FinishPlay();
    ASSERT_GE(since, 0) << "the game did not run";
    EXPECT_LT(since, 1.0) << "the play ended long after the game";
    EXPECT_TRUE(servicesRun) << "Wine's services did not outlive the game: nothing was shown";
    EXPECT_EQ(stillPlaying.Shown(), 1);  // its launcher had ended while the game still ran
    int seconds = RecordedSeconds();
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 5);
    EXPECT_EQ(ReadFile(GameFolder() + "/game-arg.txt"), "-x");
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(WineLauncher, KilledDuringThePlayTheNextStartRecordsItOnceWithTheGamesEnd) {
    pid_t launcher = fork();
    if (launcher == 0) {
        GamePlay dying(realServices, folder / "Tovi.play");
        if (!dying.StartPlay(realSlot, PlaySite{1, 3})) _exit(1);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the launcher could not start the game";
    bool noted = false;
    for (int i = 0; i < 200 && !noted; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        noted = ReadFile(folder / "Tovi.play").find("\nended ") != std::string::npos;
    }
    ASSERT_TRUE(noted);
    EXPECT_LT(SinceTheGameEnded(), 1.5);

    GamePlay next(realServices, folder / "Tovi.play");
    EXPECT_EQ(next.TakeUpLastPlay([this](int, int) -> GameSlot& { return realSlot; }),
              GamePlay::LastPlay::None);
    int seconds = RecordedSeconds();
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 5);
    EXPECT_EQ(env.prompter.Take().size(), 1u);
    EXPECT_FALSE(Exists(folder / "Tovi.play"));
}

}  // namespace
}  // namespace tovi::test
