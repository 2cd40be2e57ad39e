/*
 * Starts a game through a short-lived helper process, so that the game is not the launcher's own
 * child and leaves it no zombie to reap. Start prepares everything before the fork; the helper
 * spawns the game, sends the result and a pidfd over a socket pair and exits, and the launcher
 * then reaps it and watches the game through the pidfd alone. Paths and arguments arrive in CP932
 * and are converted to UTF-8 where they meet the system.
 */
#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "cp932.h"
#include "game_process_linux.h"
#include "paths.h"
#include "processes.h"

extern char** environ;

namespace tovi::platform {
namespace {

bool IsExecutableFile(const std::string& cp932Path) {
    auto path = Cp932ToUtf8(cp932Path);
    struct stat st {};
    return path && !path->empty() && ::stat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path->c_str(), X_OK) == 0;
}

// Given back in CP932 because Resolve joins it to a program path in that form. A path that does
// not fit the buffer counts as unreadable.
std::optional<std::string> CurrentFolder() {
    std::vector<char> buf(4096);
    if (!::getcwd(buf.data(), buf.size())) return std::nullopt;
    return Utf8ToCp932(buf.data());
}

// What the helper tells the launcher: the error of the start, and the game's pidfd beside it.
struct StartReport {
    // Not 0 from the start, so a report nobody filled in cannot pass for a successful start.
    int error = ECHILD;
};

// Runs in the helper between fork and _exit: system calls only, everything else is prepared.
[[noreturn]] void RunHelper(int reportFd, const char* path, const posix_spawn_file_actions_t* fa,
                            const posix_spawnattr_t* attr, char* const* argv) {
    pid_t game = 0;
    StartReport report;
    report.error = ::posix_spawn(&game, path, fa, attr, argv, environ);
    int pidfd = report.error == 0 ? static_cast<int>(::syscall(SYS_pidfd_open, game, 0)) : -1;

    iovec data{&report, sizeof report};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr msg{};
    msg.msg_iov = &data;
    msg.msg_iovlen = 1;
    // The control part is attached only for a real descriptor: sending -1 as SCM_RIGHTS would fail
    // the whole message, and the start's error with it.
    if (pidfd >= 0) {
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &pidfd, sizeof(int));
    }
    ::sendmsg(reportFd, &msg, MSG_NOSIGNAL);
    ::_exit(0);
}

// The helper's report; the pidfd is -1 when none came.
bool ReceiveReport(int fd, StartReport& report, int& pidfd) {
    iovec data{&report, sizeof report};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr msg{};
    msg.msg_iov = &data;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    ssize_t n;
    // The received pidfd is close-on-exec from the moment it exists, so no program started later
    // inherits it.
    do n = ::recvmsg(fd, &msg, MSG_CMSG_CLOEXEC);
    while (n < 0 && errno == EINTR);
    pidfd = -1;
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
            std::memcpy(&pidfd, CMSG_DATA(c), sizeof(int));
    // A helper that died without reporting gives 0 bytes here, which is a failure like a short
    // read. The pidfd may be set even then, and closing it is the caller's part.
    return n == static_cast<ssize_t>(sizeof report);
}

}  // namespace

std::optional<CommandLine> LinuxProcesses::Resolve(const std::string& cp932Text) {
    auto command = SplitCommandLine(cp932Text, IsExecutableFile);
    // A program written without any folder is refused, not looked up. With "/home/u" current,
    // "games/a.sh" becomes "/home/u/games/a.sh", started in "/home/u/games".
    if (!command || FolderPart(command->program).empty()) return std::nullopt;
    if (command->program.front() != '/') {
        auto here = CurrentFolder();
        if (!here) return std::nullopt;
        command->program = *here + "/" + command->program;
    }
    command->folder = FolderPart(command->program);
    return command;
}

std::unique_ptr<GameProcess> LinuxProcesses::Start(const CommandLine& command) {
    auto path = Cp932ToUtf8(command.program);
    auto folder = Cp932ToUtf8(command.folder);
    if (!path || !folder || path->empty() || folder->empty()) return nullptr;
    std::vector<std::string> args{*path};
    for (const auto& a : command.arguments) {
        auto u = Cp932ToUtf8(a);
        if (!u) return nullptr;
        args.push_back(*u);
    }
    // Filled only once `args` is complete, as a growing vector moves its strings and would leave
    // these pointers dangling. It is also built before the fork, so the helper need not allocate.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    SpawnSettings settings(*folder);
    if (!settings.ok) return nullptr;
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return nullptr;
    pid_t helper = ::fork();
    if (helper == 0)
        RunHelper(sv[1], path->c_str(), &settings.actions, &settings.attr, argv.data());
    ::close(sv[1]);
    // The launcher's copy of the helper's end is closed by now; while it stayed open, a helper
    // that died silently would leave the receive waiting forever.
    StartReport report;
    int pidfd = -1;
    bool reported = helper > 0 && ReceiveReport(sv[0], report, pidfd);
    ::close(sv[0]);
    // A failed fork gives -1, which waitpid would take to mean any child of the launcher.
    if (helper > 0) {
        while (::waitpid(helper, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (!reported || report.error != 0) {
        if (pidfd >= 0) ::close(pidfd);
        return nullptr;
    }
    return std::make_unique<PidfdProcess>(pidfd);
}

}  // namespace tovi::platform
