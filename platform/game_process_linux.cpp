/*
 * Watches a process through a descriptor that poll reports readable once the process has ended,
 * and prepares the settings with which a child is spawned. HasEnded asks without waiting, while
 * WaitForExit blocks.
 */
#include "game_process_linux.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace tovi::platform {

PidfdProcess::~PidfdProcess() {
    if (fd_ >= 0) ::close(fd_);
}

bool PidfdProcess::HasEnded() const {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

bool PollProcessWait::WaitForExit(GameProcess& process) {
    int fd = process.WaitHandle();
    if (fd < 0) return false;
    pollfd p{fd, POLLIN, 0};
    int r;
    // Waits without a timeout; a signal that interrupts the wait only restarts it.
    do r = ::poll(&p, 1, -1);
    while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & POLLIN);
}

SpawnSettings::SpawnSettings(const std::string& folder) {
    ::posix_spawnattr_init(&attr);
    ::posix_spawn_file_actions_init(&actions);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // The chain stops at the first call that fails, leaving ok false. The empty mask and default
    // handlers keep the child from inheriting blocked or ignored signals, and closing from 3 up
    // leaves it at most standard input, output and error.
    ok = ::posix_spawnattr_setflags(
             &attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
         ::posix_spawnattr_setsigmask(&attr, &none) == 0 &&
         ::posix_spawnattr_setsigdefault(&attr, &all) == 0 &&
         ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
         ::posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;
}

SpawnSettings::~SpawnSettings() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attr);
}

}  // namespace tovi::platform
