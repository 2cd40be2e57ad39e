#include "play_tree.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keeper_common/process_stat_linux.h"
#include "wine_processes.h"

namespace tovi::platform::keeper {
namespace {

// Wine's command lines are short; one longer than this is none of them.
constexpr std::size_t kCommandLineBytes = 4096;

EndClocks ReadClocks() {
    EndClocks clocks;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    clocks.realtimeSeconds = now.tv_sec;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    clocks.monotonicNanoseconds =
        static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return clocks;
}

std::string ProcPath(pid_t pid, const char* entry) {
    return "/proc/" + std::to_string(pid) + "/" + entry;
}

// Up to `limit` bytes of a /proc file; nullopt when it cannot be read.
std::optional<std::string> ReadProcFile(const std::string& path, std::size_t limit) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes(limit, '\0');
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = ::read(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

void AddPids(std::string_view text, std::vector<pid_t>& pids) {
    while (!text.empty()) {
        pid_t pid = 0;
        auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
        if (error == std::errc() && pid > 0) pids.push_back(pid);
        std::size_t blank = text.find(' ', static_cast<std::size_t>(stop - text.data()));
        if (blank == std::string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
}

// The keeper's children. The kernel's list of them is exact here: only the keeper takes a
// child off it (by reaping it), and a process reparented to it meanwhile is added at its end.
// Without that list (a kernel built without it), every process's parent is looked at.
std::vector<pid_t> Children() {
    pid_t self = ::getpid();
    std::vector<pid_t> children;
    std::string listPath = "/proc/self/task/" + std::to_string(self) + "/children";
    if (int fd = ::open(listPath.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        AddPids(text, children);
        return children;
    }
    DIR* proc = ::opendir("/proc");
    if (!proc) return children;
    while (dirent* entry = ::readdir(proc)) {
        pid_t pid = 0;
        std::string_view name(entry->d_name);
        auto [stop, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (error != std::errc() || stop != name.data() + name.size()) continue;
        auto stat = ReadProcessStat(pid);
        if (stat && stat->parentPid == self) children.push_back(pid);
    }
    ::closedir(proc);
    return children;
}

enum class Child {
    Own,    // a process of the play that runs
    Wines,  // one of Wine's own
    Ended,  // ended and not yet reaped
};

Child Look(pid_t pid) {
    auto stat = ReadProcessStat(pid);
    if (!stat || stat->HasEnded()) return Child::Ended;
    std::optional<std::string> commandLine =
        ReadProcFile(ProcPath(pid, "cmdline"), kCommandLineBytes + 1);
    if (!commandLine || commandLine->size() > kCommandLineBytes) return Child::Own;
    char target[4096];
    ssize_t n = ::readlink(ProcPath(pid, "exe").c_str(), target, sizeof target);
    // A process whose executable may not be looked at is named by its first argument.
    std::string executable = n > 0 ? std::string(target, static_cast<std::size_t>(n))
                                   : std::string(commandLine->c_str());
    return IsWinesOwnProcess(executable, *commandLine) ? Child::Wines : Child::Own;
}

// Reaps every child that has ended by now; true when `started` was among them.
bool ReapEnded(pid_t started) {
    bool startedEnded = false;
    for (;;) {
        siginfo_t info{};
        if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG) != 0 || info.si_pid == 0) break;
        startedEnded = startedEnded || info.si_pid == started;
    }
    return startedEnded;
}

}  // namespace

EndClocks FollowThePlay(pid_t started, const std::function<void()>& goesOn) {
    bool startedRuns = true, told = false;
    for (;;) {
        siginfo_t info{};
        if (::waitid(P_ALL, 0, &info, WEXITED) != 0) {
            if (errno == EINTR) continue;
            return ReadClocks();  // no child at all
        }
        EndClocks seen = ReadClocks();
        if (info.si_pid == started || ReapEnded(started)) startedRuns = false;
        if (startedRuns) continue;
        bool ownLeft = false, endedLeft = false;
        for (pid_t child : Children()) {
            Child kind = Look(child);
            ownLeft = ownLeft || kind == Child::Own;
            endedLeft = endedLeft || kind == Child::Ended;
        }
        // A child that ended while the others were looked at is reaped first, and its end is
        // the one noted should it be the last.
        if (!ownLeft && !endedLeft) return seen;
        if (ownLeft && !told) {
            told = true;
            goesOn();
        }
    }
}

}  // namespace tovi::platform::keeper
