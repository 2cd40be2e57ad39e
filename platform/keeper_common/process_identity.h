#pragma once
// What tells one process apart from every other, on this boot and across boots: a pid alone is
// reused, a pid with its start time is not within one boot, and the boot id tells boots apart.

#include <cstdint>
#include <string>

namespace tovi::platform {

struct ProcessIdentity {
    int pid = 0;
    // Field 22 of /proc/<pid>/stat: clock ticks since boot at the process's start.
    std::uint64_t startTicks = 0;
    // /proc/sys/kernel/random/boot_id, without its line end.
    std::string bootId;

    bool operator==(const ProcessIdentity&) const = default;
};

}  // namespace tovi::platform
