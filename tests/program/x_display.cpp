/*
 * Starts an Xvfb process and learns from it which display it took. The constructor spawns the
 * server with a pipe's write end as descriptor 3 and reads the number back; the name is set only
 * once a whole line has arrived. The destructor ends and reaps the process even when no name was
 * read.
 */
#include "x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/unique_fd.h"

extern char** environ;

namespace tovi::test {
namespace {
constexpr const char* kServer = "/usr/bin/Xvfb";
constexpr int kPatienceMs = 10'000;
// The descriptor the server writes its display's number to, once it takes connections.
constexpr int kNumberFd = 3;
}  // namespace

XDisplay::XDisplay() {
    if (::access(kServer, X_OK) != 0) return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    platform::UniqueFd readEnd(ends[0]), writeEnd(ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.Get(), kNumberFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string fd = std::to_string(kNumberFd);
    const char* argv[] = {kServer,   "-displayfd", fd.c_str(),    "-nolisten", "tcp",
                          "-screen", "0",          "1024x768x24", nullptr};
    int spawned = posix_spawn(&pid_, kServer, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy must be closed before reading: while it is open, a server that dies early
    // brings no end of file.
    writeEnd.Reset();
    if (spawned != 0) {
        pid_ = -1;
        return;
    }
    std::string number;
    pollfd ready{readEnd.Get(), POLLIN, 0};
    char c = 0;
    while (::poll(&ready, 1, kPatienceMs) == 1 && ::read(readEnd.Get(), &c, 1) == 1 && c != '\n')
        number += c;
    // "99" and a newline give ":99". After a timeout or an early end of file c is not a newline,
    // so a half-read number gives no name.
    if (c == '\n' && !number.empty()) name_ = ":" + number;
}

XDisplay::~XDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

}  // namespace tovi::test
