/*
 * Reads a process's state, parent and start time, and the boot's id, from /proc. Both readers
 * fetch the file into a stack buffer and parse it there. A missing file, an empty read or an
 * unexpected form gives an empty result instead of partly filled values.
 */
#include "process_stat_linux.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "keeper_note.h"

namespace tovi::platform {
namespace {

// A small /proc file read whole; its length, or -1.
ssize_t ReadSmallFile(const char* path, char* buffer, std::size_t size) {
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    ssize_t n;
    // Only a read broken off by a signal is repeated; the content is taken from a single
    // successful read.
    do n = ::read(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    return n;
}

}  // namespace

std::optional<ProcessStat> ReadProcessStat(int pid) {
    if (pid < 1) return std::nullopt;
    std::string path = "/proc/" + std::to_string(pid) + "/stat";
    char buffer[1024];
    ssize_t n = ReadSmallFile(path.c_str(), buffer, sizeof buffer);
    if (n <= 0) return std::nullopt;
    std::string_view line(buffer, static_cast<std::size_t>(n));
    // The command name (field 2) is in parentheses and may hold blanks and parentheses itself.
    std::size_t nameEnd = line.rfind(')');
    // Skips the parenthesis and the blank after it, so that the line starts at field 3; searching
    // from the right passes over parentheses inside the name.
    if (nameEnd == std::string_view::npos || nameEnd + 2 >= line.size()) return std::nullopt;
    line.remove_prefix(nameEnd + 2);
    ProcessStat stat;
    stat.state = line.front();
    // A number ending in a blank or the line's end.
    auto number = [&line](auto& value) {
        const char* end = line.data() + line.size();
        auto [stop, error] = std::from_chars(line.data(), end, value);
        return error == std::errc() && (stop == end || *stop == ' ' || *stop == '\n');
    };
    // Each pass drops one field, so the line then starts at field + 1: the parent is read in the
    // pass for 3, and after the pass for 21 the line starts at field 22.
    for (int field = 3; field < 22; ++field) {
        std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) return std::nullopt;
        line.remove_prefix(blank + 1);
        if (field == 3 && !number(stat.parentPid)) return std::nullopt;
    }
    if (!number(stat.startTicks)) return std::nullopt;
    return stat;
}

std::string ReadBootId() {
    char buffer[64];
    ssize_t n = ReadSmallFile("/proc/sys/kernel/random/boot_id", buffer, sizeof buffer);
    if (n <= 0) return {};
    std::string_view id(buffer, static_cast<std::size_t>(n));
    // n is above 0 here, so back() has a byte to look at.
    if (id.back() == '\n') id.remove_suffix(1);
    return IsBootId(id) ? std::string(id) : std::string();
}

}  // namespace tovi::platform
