/*
 * Collects attributes and file actions for posix_spawn and then starts a process with them. Each
 * setter folds its result into usable_, so one failure makes the later setters and Spawn fail too,
 * and a caller may check Spawn alone. File actions run in the child in the order they were added:
 * CloseFrom belongs after Pass, or it could close the descriptor Pass is to copy.
 */
#include "spawn_settings_linux.h"

#include <signal.h>

#include <cerrno>

namespace tovi::platform {

SpawnSettings::SpawnSettings() {
    ::posix_spawnattr_init(&attr_);
    ::posix_spawn_file_actions_init(&actions_);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    usable_ = ::posix_spawnattr_setflags(&attr_, flags_) == 0 &&
              ::posix_spawnattr_setsigmask(&attr_, &none) == 0 &&
              ::posix_spawnattr_setsigdefault(&attr_, &all) == 0;
}

SpawnSettings::~SpawnSettings() {
    ::posix_spawn_file_actions_destroy(&actions_);
    ::posix_spawnattr_destroy(&attr_);
}

bool SpawnSettings::NewSession() {
    // Setting flags replaces the earlier ones, so flags_ keeps the signal flags alongside this
    // one.
    flags_ |= POSIX_SPAWN_SETSID;
    return usable_ = usable_ && ::posix_spawnattr_setflags(&attr_, flags_) == 0;
}

bool SpawnSettings::WorkIn(const char* folder) {
    return usable_ = usable_ && ::posix_spawn_file_actions_addchdir_np(&actions_, folder) == 0;
}

bool SpawnSettings::Pass(int fd, int as) {
    // When fd already is `as`, the spawn clears its close-on-exec flag instead.
    return usable_ = usable_ && ::posix_spawn_file_actions_adddup2(&actions_, fd, as) == 0;
}

bool SpawnSettings::CloseFrom(int first) {
    return usable_ = usable_ && ::posix_spawn_file_actions_addclosefrom_np(&actions_, first) == 0;
}

int SpawnSettings::Spawn(pid_t& pid, const char* path, char* const argv[],
                         char* const envp[]) const {
    if (!usable_) return EINVAL;
    return ::posix_spawn(&pid, path, &actions_, &attr_, argv, envp);
}

}  // namespace tovi::platform
