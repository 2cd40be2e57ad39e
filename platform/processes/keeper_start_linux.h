#pragma once
// The launcher's side of the keeper (keeper/keeper_protocol.h): a keeper started ahead of a play
// and waiting for its request, the request sent and the report read.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/unique_fd.h"
#include "platform/keeper_common/keeper_request.h"

namespace tovi::platform {

struct KeptGame {
    UniqueFd keeperPidfd;
    pid_t keeperPid = 0;
    std::uint64_t keeperStartTicks = 0;
    // The launcher's end of the socket: the keeper's word that the play goes on comes on it.
    UniqueFd socket;
    pid_t gamePid = 0;
    std::uint64_t gameStartTicks = 0;
};

// A keeper of this process's, started and waiting for the request of a play.
class WaitingKeeper {
public:
    // Starts the keeper at `keeperPath`, working in "/"; null when it cannot be started or
    // watched (*error: the system's error number, 0 when none is known).
    static std::unique_ptr<WaitingKeeper> Start(const std::string& keeperPath, int& error);
    // A keeper never asked for a game is let go: its end of the socket closes, it ends, and it
    // is reaped.
    ~WaitingKeeper();
    WaitingKeeper(const WaitingKeeper&) = delete;
    WaitingKeeper& operator=(const WaitingKeeper&) = delete;

    pid_t Pid() const { return pid_; }
    // Field 22 of its /proc/<pid>/stat, read once it was started.
    std::uint64_t StartTicks() const { return startTicks_; }
    // False once it has ended (killed meanwhile): it can start nothing.
    bool Waits() const;

    // Sends the request and reads the keeper's report: the game runs, the keeper its parent,
    // until the play ends. nullopt when the game could not be started, with the system's error
    // number in *error (0 when none is known); such a keeper has ended and been reaped. Either
    // way this keeper is spent.
    std::optional<KeptGame> StartGame(const KeeperRequest& request, int& error);

private:
    WaitingKeeper(pid_t pid, UniqueFd pidfd, UniqueFd socket, std::uint64_t startTicks)
        : pid_(pid),
          pidfd_(std::move(pidfd)),
          socket_(std::move(socket)),
          startTicks_(startTicks) {}
    // Reaps it once it has ended, waiting a moment for it; it is spent then.
    void Reap();

    pid_t pid_;
    UniqueFd pidfd_;
    UniqueFd socket_;
    std::uint64_t startTicks_;
    bool spent_ = false;  // reaped, or handed on with its game
};

}  // namespace tovi::platform
