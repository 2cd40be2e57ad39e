#pragma once
// The launcher's side of the keeper (keeper/keeper_protocol.h): starting it and reading its
// report.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovi::platform {

struct KeptGame {
    int pidfd = -1;  // the caller's to close
    int pid = 0;
    std::uint64_t startTicks = 0;
};

// Has the keeper at `keeperPath` start the game with `arguments` (the keeper's own, as the
// protocol lays them out) and the environment `envp`. nullopt when the keeper or the game
// could not be started. The keeper's first process has been reaped when this returns; the one
// that stays beside the game is no child of the launcher's and lets go of its descriptors.
std::optional<KeptGame> StartThroughKeeper(const std::string& keeperPath,
                                           const std::vector<std::string>& arguments,
                                           char* const envp[]);

}  // namespace tovi::platform
