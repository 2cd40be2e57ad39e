#pragma once
// How a process is started with posix_spawn: always with default signal handling and an empty
// signal mask (whatever the starter ignores or blocks), and with what else is asked.

#include <spawn.h>
#include <sys/types.h>

namespace tovi::platform {

class SpawnSettings {
public:
    SpawnSettings();
    ~SpawnSettings();
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // Each is true when the setting was made.
    // A session of its own, so neither the terminal's signals nor the starter's end reach it.
    bool NewSession();
    // Its current folder.
    bool WorkIn(const char* folder);
    // The starter's descriptor `fd` as its descriptor `as`.
    bool Pass(int fd, int as);
    // No descriptor from `first` on.
    bool CloseFrom(int first);

    // The error of posix_spawn (0 when started); `pid` is set on success.
    int Spawn(pid_t& pid, const char* path, char* const argv[], char* const envp[]) const;

private:
    posix_spawnattr_t attr_;
    posix_spawn_file_actions_t actions_;
    short flags_ = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    bool usable_ = false;
};

}  // namespace tovi::platform
