/*
 * Starts a tool with its output and errors on two pipes and collects both until it ends or its
 * time is up. RunTool makes the pipes, prepares the spawn and the environment, then polls both
 * pipes and a descriptor for the process together, so that neither stream fills up unread while
 * the other is waited on. Once posix_spawn has succeeded, both ways out reap the child, after
 * killing it if it was not seen to end.
 */
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>

#include "tool_runner.h"
#include "unique_fd.h"

extern char** environ;

namespace tovi::platform {
namespace {

// A chatty tool is read on to its end, so it never blocks on a full pipe; the excess is dropped.
constexpr std::size_t kMaxCaptured = 64 * 1024;

// Reads what the pipe holds now, a bounded amount so a busy writer cannot hold the caller;
// false once the pipe has reached its end or failed.
bool ReadSome(int fd, std::string& into) {
    char buffer[4096];
    // At most 16 reads of 4096 bytes, 64 KiB, a call; an interrupted read uses up a turn.
    for (int chunk = 0; chunk < 16; ++chunk) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // EAGAIN means a pipe that is open but empty for now, so the caller keeps it; 0 is the end
        // of the pipe.
        if (n <= 0) return n < 0 && errno == EAGAIN;
        // With 65000 bytes held, 536 of a 4096-byte read still fit; at the cap `room` is 0 and the
        // read only drains the pipe.
        std::size_t room = kMaxCaptured - std::min(kMaxCaptured, into.size());
        into.append(buffer, std::min(room, static_cast<std::size_t>(n)));
    }
    return true;
}

// Blocks until the child has ended, so RunTool calls it only after killing the child or seeing its
// end.
int Reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// No input, output and errors into the two pipes, nothing else of the launcher's, the root
// folder, default signal handling and an empty signal mask.
struct ToolSpawn {
    ToolSpawn(int outFd, int errFd) {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attr);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        // The actions run in the child in this order: the pipes must be on 1 and 2 before
        // everything from 3 up is closed. The program is executed after the change to "/", so a
        // relative path would be looked up from there. The first call that fails leaves `ok`
        // false, and RunTool then starts nothing.
        ok = ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
             ::posix_spawn_file_actions_adddup2(&actions, outFd, 1) == 0 &&
             ::posix_spawn_file_actions_adddup2(&actions, errFd, 2) == 0 &&
             ::posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
             ::posix_spawn_file_actions_addchdir_np(&actions, "/") == 0 &&
             ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) ==
                 0 &&
             ::posix_spawnattr_setsigmask(&attr, &none) == 0 &&
             ::posix_spawnattr_setsigdefault(&attr, &all) == 0;
    }
    ~ToolSpawn() {
        ::posix_spawnattr_destroy(&attr);
        ::posix_spawn_file_actions_destroy(&actions);
    }
    // A copy would destroy the same spawn objects twice.
    ToolSpawn(const ToolSpawn&) = delete;
    ToolSpawn& operator=(const ToolSpawn&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    bool ok = false;
};

// The ends get their owners before fcntl, so a failure there still closes them. Only the read end
// is non-blocking, which ReadSome relies on to stop at an empty pipe; the tool writes to an
// ordinary blocking one.
bool MakePipe(UniqueFd& readEnd, UniqueFd& writeEnd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    readEnd.Reset(fds[0]);
    writeEnd.Reset(fds[1]);
    return ::fcntl(fds[0], F_SETFL, O_NONBLOCK) == 0;
}

// The launcher's environment with `settings` in place of the variables of the same names.
std::vector<std::string> ToolEnvironment(const std::vector<std::string>& settings) {
    std::vector<std::string> entries;
    // The "=" is part of the comparison: "LC_ALL=C" replaces "LC_ALL=de_DE" but not "LC_ALLX=1". A
    // setting without "=" replaces nothing.
    auto named = [](const std::string& setting, const char* entry) {
        std::size_t equals = setting.find('=');
        return equals != std::string::npos && std::string_view(entry).substr(0, equals + 1) ==
                                                  std::string_view(setting).substr(0, equals + 1);
    };
    for (char** entry = environ; *entry; ++entry)
        if (std::none_of(settings.begin(), settings.end(),
                         [&](const std::string& s) { return named(s, *entry); }))
            entries.emplace_back(*entry);
    entries.insert(entries.end(), settings.begin(), settings.end());
    return entries;
}

}  // namespace

ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                std::chrono::milliseconds limit, const std::vector<std::string>& settings) {
    using Clock = std::chrono::steady_clock;
    ToolRun run;
    UniqueFd out, outWrite, err, errWrite;
    if (!MakePipe(out, outWrite) || !MakePipe(err, errWrite)) return run;
    ToolSpawn spawn(outWrite.Get(), errWrite.Get());
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must not change until the spawn is done.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    char** environment = environ;
    // Declared out here because `environment` may point into them until posix_spawn returns.
    std::vector<std::string> entries;
    std::vector<char*> envp;
    if (!settings.empty()) {
        entries = ToolEnvironment(settings);
        for (auto& e : entries) envp.push_back(e.data());
        envp.push_back(nullptr);
        environment = envp.data();
    }
    pid_t pid = 0;
    if (!spawn.ok || ::posix_spawn(&pid, program.c_str(), &spawn.actions, &spawn.attr, argv.data(),
                                   environment) != 0)
        return run;
    // While the launcher held the write ends, the pipes would never reach their end.
    outWrite.Reset();
    errWrite.Reset();
    // This descriptor becomes readable when the child ends, so one poll can wait for that and for
    // output.
    UniqueFd child(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));

    auto deadline = Clock::now() + limit;
    bool ended = false;
    while (child.IsOpen() && !ended) {
        // Rounded down: with 0.7 ms left the count is 0 and the wait is over.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        // A pipe that was reset has the descriptor -1, which poll passes over, leaving its revents
        // 0.
        pollfd fds[] = {{child.Get(), POLLIN, 0}, {out.Get(), POLLIN, 0}, {err.Get(), POLLIN, 0}};
        int wait = static_cast<int>(std::min<std::int64_t>(left.count(), 60'000));  // fits an int
        // After an interrupted poll the revents are still 0, so the round does nothing and the
        // time left is worked out anew.
        if (::poll(fds, 3, wait) < 0 && errno != EINTR) break;
        if (fds[1].revents && !ReadSome(out.Get(), run.output)) out.Reset();
        if (fds[2].revents && !ReadSome(err.Get(), run.errors)) err.Reset();
        ended = fds[0].revents & POLLIN;
    }
    // Reached when the time is up, when poll failed, or when there was no process descriptor to
    // wait on; the last counts as NotStarted although the child ran.
    if (!ended) {
        ::kill(pid, SIGKILL);
        Reap(pid);
        run.end = child.IsOpen() ? ToolRun::End::TimedOut : ToolRun::End::NotStarted;
        return run;
    }
    // What the tool wrote just before it ended; a descendant keeping a pipe open is not waited for.
    if (out.IsOpen()) ReadSome(out.Get(), run.output);
    if (err.IsOpen()) ReadSome(err.Get(), run.errors);
    int status = Reap(pid);
    run.end = WIFEXITED(status) ? ToolRun::End::Exited : ToolRun::End::Killed;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

// Captured text wins over the way the tool ended: one that timed out after writing " busy\n" to
// its errors gives "busy". The fixed sentences serve only when both streams are blank.
std::string ToolRun::Reason() const {
    auto trimmed = [](const std::string& s) {
        const char* blanks = " \t\r\n";
        std::size_t first = s.find_first_not_of(blanks);
        return first == std::string::npos ? std::string()
                                          : s.substr(first, s.find_last_not_of(blanks) - first + 1);
    };
    for (const std::string* said : {&errors, &output})
        if (std::string t = trimmed(*said); !t.empty()) return t;
    switch (end) {
        case End::NotStarted:
            return "the tool could not be started";
        case End::TimedOut:
            return "the tool did not finish in time";
        case End::Killed:
            return "the tool was ended by a signal";
        case End::Exited:
            break;
    }
    return "the tool ended with status " + std::to_string(exitCode);
}

}  // namespace tovi::platform
