#pragma once
// The Linux side of a started game: a pidfd, and the spawn settings every game gets.

#include <spawn.h>

#include <string>

#include "processes.h"

namespace tovi::platform {

class PidfdProcess final : public GameProcess {
public:
    explicit PidfdProcess(int pidfd) : fd_(pidfd) {}
    ~PidfdProcess() override;
    PidfdProcess(const PidfdProcess&) = delete;
    PidfdProcess& operator=(const PidfdProcess&) = delete;

    int WaitHandle() const override { return fd_; }
    bool HasEnded() const override;

private:
    int fd_;
};

// A session of its own (so neither the terminal's signals nor the launcher's end reach the
// game), default signal handling, an empty signal mask, the game's folder as its current
// folder, and no descriptor of the launcher's beyond the standard three.
struct SpawnSettings {
    explicit SpawnSettings(const std::string& folder);
    ~SpawnSettings();
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    bool ok = false;
};

}  // namespace tovi::platform
