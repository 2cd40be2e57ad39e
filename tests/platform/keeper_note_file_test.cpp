#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

#include "keeper_fixture.h"
#include "platform/keeper_common/keeper_note.h"
#include "platform/keeper_common/process_stat_linux.h"

namespace tovi::test {
namespace {

using platform::ProcessIdentity;

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

class KeeperNoteFileTest : public KeeperFixture {
protected:
    std::string Journal() const { return dir / "Tovi.play"; }
    platform::StartOptions Noted(const std::string& path) {
        platform::StartOptions options;
        options.notePath = path;
        return options;
    }
};

// A launcher in a child process of its own group starts the game and is then killed together
// with its group, the way a crash or a terminal's interrupt ends it.
TEST_F(KeeperNoteFileTest, AGameOutlivesItsKilledLauncherAndItsEndIsNotedOnceWhenItEnds) {
    AdoptOrphans();
    WriteFile(Journal(), "play\n");
    platform::CommandLine game = Game(UntilReleased());
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    std::int64_t before = MonotonicNanoseconds();
    pid_t launcher = fork();
    if (launcher == 0) {
        setpgid(0, 0);
        platform::LinuxProcesses own(KeeperPath());
        auto started = own.Start(game, Noted(Journal()));
        if (!started) _exit(1);
        ProcessIdentity id = started->Identity();
        if (write(report[1], &id.pid, sizeof id.pid) < 0 ||
            write(report[1], &id.startTicks, sizeof id.startTicks) < 0)
            _exit(1);
        kill(0, SIGKILL);
        _exit(2);
    }
    close(report[1]);
    ProcessIdentity id;
    id.bootId = platform::ReadBootId();
    ASSERT_EQ(read(report[0], &id.pid, sizeof id.pid), static_cast<ssize_t>(sizeof id.pid));
    ASSERT_EQ(read(report[0], &id.startTicks, sizeof id.startTicks),
              static_cast<ssize_t>(sizeof id.startTicks));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
    ASSERT_TRUE(WIFSIGNALED(status));

    // This launcher takes the game up: it still runs, and nothing is noted yet.
    auto watched = processes.Watch(id);
    ASSERT_TRUE(watched);
    pid_t keeper = StayingKeeper();
    ASSERT_GT(keeper, 0);
    EXPECT_FALSE(watched->HasEnded());
    EXPECT_EQ(ReadFile(Journal()), "play\n");

    Release();
    EXPECT_TRUE(platform::PollProcessWait().WaitForExit(*watched));
    ASSERT_TRUE(EndsSoon(keeper));
    std::string journal = ReadFile(Journal());
    ASSERT_EQ(journal.rfind("play\n", 0), 0u);
    std::string line = journal.substr(5);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    auto note = platform::ParseKeeperNote(line);
    ASSERT_TRUE(note) << line;
    EXPECT_EQ(note->process, id);
    EXPECT_GT(note->monotonicNanoseconds, before);
    EXPECT_LE(note->monotonicNanoseconds, MonotonicNanoseconds());
    EXPECT_GE(note->realtimeSeconds, time(nullptr) - 60);
    EXPECT_LE(note->realtimeSeconds, time(nullptr));
}

// The journal as the launcher may have left it when the game ends: only a regular file that is
// there and has no other name is written, and the keeper ends whatever it finds.
TEST_F(KeeperNoteFileTest, OnlyAJournalThatIsARegularFileIsNotedAndTheKeeperNeverHangs) {
    AdoptOrphans();
    struct Case {
        const char* what;
        std::function<void()> before;  // sets the journal up before the game starts
        std::function<void()> during;  // changes it while the game runs
        std::function<void()> check;   // after the keeper has ended
    };
    std::string target = dir / "target";
    int reader = -1;
    const Case cases[] = {
        {"a regular file", [&] { WriteFile(Journal(), ""); }, [] {},
         [&] { EXPECT_TRUE(platform::ParseKeeperNote(ReadFile(Journal()))); }},
        {"removed by the launcher", [&] { WriteFile(Journal(), ""); },
         [&] { unlink(Journal().c_str()); }, [&] { EXPECT_FALSE(Exists(Journal())); }},
        {"a symbolic link",
         [&] {
             WriteFile(target, "kept\n");
             ASSERT_EQ(symlink(target.c_str(), Journal().c_str()), 0);
         },
         [] {}, [&] { EXPECT_EQ(ReadFile(target), "kept\n"); }},
        {"a hard link to another file",
         [&] {
             WriteFile(target, "kept\n");
             ASSERT_EQ(link(target.c_str(), Journal().c_str()), 0);
         },
         [] {}, [&] { EXPECT_EQ(ReadFile(target), "kept\n"); }},
        {"a FIFO somebody reads",
         [&] {
             ASSERT_EQ(mkfifo(Journal().c_str(), 0600), 0);
             reader = open(Journal().c_str(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(reader, 0);
         },
         [] {},
         [&] {
             char byte;
             EXPECT_LE(read(reader, &byte, 1), 0);
             close(reader);
         }},
        {"a FIFO nobody reads", [&] { ASSERT_EQ(mkfifo(Journal().c_str(), 0600), 0); }, [] {},
         [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unlink(Journal().c_str());
        unlink(target.c_str());
        unlink((dir / "release").c_str());
        c.before();
        auto game = processes.Start(Game(UntilReleased()), Noted(Journal()));
        ASSERT_TRUE(game);
        pid_t keeper = StayingKeeper();
        ASSERT_GT(keeper, 0);
        c.during();
        Release();
        EXPECT_TRUE(platform::PollProcessWait().WaitForExit(*game));
        ASSERT_TRUE(EndsSoon(keeper));
        c.check();
        for (pid_t child : Children()) waitpid(child, nullptr, 0);
    }
}

}  // namespace
}  // namespace tovi::test
