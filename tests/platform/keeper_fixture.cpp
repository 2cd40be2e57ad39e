/*
 * Runs shell scripts as games and follows the processes behind them through /proc. Once orphans
 * are adopted, a keeper whose launcher has ended becomes a child of the test process and can be
 * found among its children by name. A script ends when a release file appears in the temporary
 * folder; the destructor creates that file, waits for the children and reaps them before giving up
 * the adopting role. Waiting is done either by trying a condition again and again or, for a
 * process's end, by polling a pidfd.
 */
#include "keeper_fixture.h"

#include <dirent.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

extern "C" {
#include <sys/pidfd.h>
}

namespace tovi::test {
namespace {

// Names with a leading dot are left out, which covers "." and "..". A folder that cannot be
// opened, such as that of a process already gone from /proc, gives an empty list.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.emplace_back(e->d_name);
        closedir(d);
    }
    return names;
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

// The release comes first, since a script still waiting for it would use up the five seconds.
// EndsSoon sees the end but does not reap, so waitpid follows; WNOHANG keeps a child that failed
// to end from blocking the destructor.
KeeperFixture::~KeeperFixture() {
    if (!adopting_) return;
    Release();
    for (pid_t child : Children()) {
        EXPECT_TRUE(EndsSoon(child)) << "a process of the test did not end: " << child;
        waitpid(child, nullptr, WNOHANG);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

void KeeperFixture::AdoptOrphans() {
    // Set only when the call succeeded, so the destructor undoes only a role that was taken.
    adopting_ = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    ASSERT_TRUE(adopting_);
}

platform::CommandLine KeeperFixture::Game(const std::string& body) {
    std::string path = dir / "game";
    WriteFile(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
    auto command = programs.Resolve(path).command;
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded and an
    // empty command line returned.
    EXPECT_TRUE(command);
    return command.value_or(platform::CommandLine{});
}

std::string KeeperFixture::UntilReleased() const {
    return "while [ ! -e '" + (dir / "release") + "' ]; do sleep 0.01; done";
}

void KeeperFixture::Release() { WriteFile(dir / "release", ""); }

std::vector<pid_t> KeeperFixture::Children() {
    std::vector<pid_t> children;
    // The kernel lists children by the thread they belong to, so the lists of all threads are
    // joined.
    for (const auto& task : Entries("/proc/self/task")) {
        std::ifstream in("/proc/self/task/" + task + "/children");
        for (pid_t pid; in >> pid;) children.push_back(pid);
    }
    return children;
}

pid_t KeeperFixture::StayingKeeper() {
    pid_t keeper = 0;
    int found = 0;
    for (pid_t child : Children())
        if (FirstLine("/proc/" + std::to_string(child) + "/comm") == "tovi-keeper") {
            keeper = child;
            ++found;
        }
    return found == 1 ? keeper : 0;
}

bool KeeperFixture::LetGoOfTheLauncher(pid_t keeper) {
    auto letGo = [keeper] {
        // One snapshot serves both checks on descriptor 2; count comes before at, which would
        // throw if it were closed.
        auto open = Descriptors(keeper);
        return Link("/proc/" + std::to_string(keeper) + "/cwd") == "/" && open.count(2) &&
               open.at(2) == "/dev/null";
    };
    // The keeper opens /dev/null for its standard three and closes it again right after: wait
    // for that one to be gone too, so a count taken next is the keeper's settled state. What
    // stays open beyond the four it keeps shows in the caller's count once this gives up.
    Eventually([&] { return letGo() && Descriptors(keeper).size() <= 4; });
    return letGo();
}

bool KeeperFixture::Sleeps(pid_t pid) {
    // The kernel shows the call a blocked process is in as its number first ("running" while
    // it runs); the C library sleeps in either of these.
    const long sleeps[] = {
        SYS_nanosleep,
        SYS_clock_nanosleep,
#ifdef SYS_clock_nanosleep_time64
        SYS_clock_nanosleep_time64,
#endif
    };
    return Eventually([&] {
        // Neither failure looks like a sleep: the text "running" makes the extraction store 0, and
        // a file that cannot be opened leaves -1.
        long call = -1;
        std::ifstream("/proc/" + std::to_string(pid) + "/syscall") >> call;
        return std::find(std::begin(sleeps), std::end(sleeps), call) != std::end(sleeps);
    });
}

std::map<int, std::string> KeeperFixture::Descriptors(pid_t pid) {
    std::map<int, std::string> open;
    std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    // A descriptor closed between the listing and the reading of its link stays in the map with an
    // empty target.
    for (const auto& fd : Entries(folder)) open[std::stoi(fd)] = Link(folder + "/" + fd);
    return open;
}

std::string KeeperFixture::Link(const std::string& path) {
    char target[4096];
    // readlink writes no terminating zero, so the length has to come from its result.
    ssize_t n = readlink(path.c_str(), target, sizeof target);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

bool KeeperFixture::EndsSoon(pid_t pid) {
    int fd = pidfd_open(pid, 0);
    // No such process counts as ended; any other error does not. Otherwise the pidfd becomes
    // readable at the process's end, even before it is reaped, and a timeout makes poll return 0.
    if (fd < 0) return errno == ESRCH;
    pollfd ended{fd, POLLIN, 0};
    bool ends = poll(&ended, 1, 5000) == 1;
    close(fd);
    return ends;
}

bool KeeperFixture::Eventually(const std::function<bool()>& holds) {
    // 500 tries 10 ms apart make five seconds, plus the time the checks take. The last call after
    // the loop covers the final pause.
    for (int i = 0; i < 500; ++i) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return holds();
}

}  // namespace tovi::test
