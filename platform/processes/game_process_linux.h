#pragma once
// The Linux side of a game's process: a pidfd and the process's identity.

#include <utility>

#include "processes.h"

namespace tovi::platform {

class PidfdProcess final : public GameProcess {
public:
    PidfdProcess(int pidfd, ProcessIdentity identity)
        : fd_(pidfd), identity_(std::move(identity)) {}
    ~PidfdProcess() override;
    PidfdProcess(const PidfdProcess&) = delete;
    PidfdProcess& operator=(const PidfdProcess&) = delete;

    int WaitHandle() const override { return fd_; }
    bool HasEnded() const override;
    const ProcessIdentity& Identity() const override { return identity_; }

private:
    int fd_;
    ProcessIdentity identity_;
};

}  // namespace tovi::platform
