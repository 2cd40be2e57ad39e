#pragma once
// The process's peak resident memory, as the kernel counts it (VmHWM of /proc/self/status).

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tovi::bench {

// Kilobytes; 0 when it cannot be read.
inline long PeakMemoryKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kb;
}

// Prints "peak_kb N" on the standard output and ends the process at once.
[[noreturn]] inline void PrintPeakMemoryAndEnd() {
    std::printf("peak_kb %ld\n", PeakMemoryKb());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace tovi::bench
