/*
 * Finds the running program through the kernel's /proc/self/exe link.
 */
#include <unistd.h>

#include <vector>

#include "program_path.h"

namespace tovi::platform {

std::string ExecutablePath() {
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    // readlink cuts a long target without an error, so a full buffer counts as failure.
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return {};
    return std::string(buf.data(), static_cast<size_t>(n));
}

}  // namespace tovi::platform
