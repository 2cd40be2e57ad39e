#pragma once
// The launcher's side of the keeper (keeper/keeper_protocol.h): starting it and reading its
// report.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/unique_fd.h"

namespace tovi::platform {

struct KeptGame {
    UniqueFd keeperPidfd;
    pid_t keeperPid = 0;
    std::uint64_t keeperStartTicks = 0;  // 0 when the keeper could not read it
    // The launcher's end of the socket: the keeper's word that the play goes on comes on it.
    UniqueFd socket;
    pid_t gamePid = 0;
    std::uint64_t gameStartTicks = 0;
};

// Has the keeper at `keeperPath` start the game with `arguments` (the keeper's own, as the
// protocol lays them out) and the environment `envp`. nullopt when the keeper or the game
// could not be started, with the system's error number in *error (0 when none is known); such a
// keeper has ended and been reaped. Otherwise the keeper stays this launcher's child until the
// play has ended; whoever holds its pidfd reaps it then.
std::optional<KeptGame> StartThroughKeeper(const std::string& keeperPath,
                                           const std::vector<std::string>& arguments,
                                           char* const envp[], int& error);

}  // namespace tovi::platform
