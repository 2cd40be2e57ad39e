#pragma once
// What /proc tells of a process and of this boot; shared by the launcher and the keeper.

#include <cstdint>
#include <optional>
#include <string>

namespace tovi::platform {

struct ProcessStat {
    char state = '?';              // field 3: 'Z' (zombie) and 'X' (dead) have ended
    int parentPid = 0;             // field 4
    std::uint64_t startTicks = 0;  // field 22

    bool HasEnded() const { return state == 'Z' || state == 'X'; }
};

// nullopt when there is no such process (or its stat cannot be read).
std::optional<ProcessStat> ReadProcessStat(int pid);

// This boot's id, without its line end; empty when it cannot be read.
std::string ReadBootId();

}  // namespace tovi::platform
