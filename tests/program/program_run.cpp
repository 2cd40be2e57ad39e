/*
 * Starts a copy of the launcher as a child process and follows it to its end. The constructor
 * spawns it and opens a pidfd; a test then waits until the child catches SIGTERM, sends its signal
 * and waits for the exit. That order matters, since a signal sent before the handler is in place
 * would simply kill the child. `pid_` is positive while there is a child to reap, and the other
 * methods check it first.
 */
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace tovi::test {
namespace {

// Whether the process has a handler of its own for SIGTERM, from its status in /proc.
bool CatchesTerm(pid_t pid) {
    // SigCgt is a hexadecimal mask in which signal n has bit n-1: SIGTERM, 15, is bit 14, so a
    // mask of 4000 gives true.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// Whether the variable `entry` sets says where windows go.
bool NamesADisplay(const std::string& entry) {
    for (const char* name : {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="})
        if (entry.rfind(name, 0) == 0) return true;
    return false;
}

}  // namespace

ProgramRun::ProgramRun(const TempFolder& folder, const RunOptions& options) {
    std::string program = folder.Executable();
    // Throws if the target exists, so a folder serves one run.
    std::filesystem::copy_file(TOVI_LAUNCHER, program);
    std::vector<std::string> env = options.environment;
    if (options.display.empty()) {
        env.push_back("QT_QPA_PLATFORM=offscreen");
    } else {
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("DISPLAY=" + options.display);
    }
    // Inherited variables go last, because getenv returns the first match and the options must
    // win.
    for (char** e = environ; *e; ++e)
        if (!NamesADisplay(*e)) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, options.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid_ > 0) pidfd_.Reset(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
}

ProgramRun::~ProgramRun() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool ProgramRun::WaitUntilListening(std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0 && !CatchesTerm(pid_)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pid_ > 0;
}

void ProgramRun::Signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

std::optional<int> ProgramRun::WaitForEnd(std::chrono::milliseconds limit) {
    if (pid_ <= 0 || !pidfd_.IsOpen()) return std::nullopt;
    pollfd ended{pidfd_.Get(), POLLIN, 0};
    if (::poll(&ended, 1, static_cast<int>(limit.count())) != 1) return std::nullopt;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Once reaped, the pid may be reused, so it is forgotten here. After a timeout it stays set
    // and the destructor kills the child.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tovi::test
