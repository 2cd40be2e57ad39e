/*
 * Reads a program folder's logs with bare system calls: LogsOf can supply the paths, and
 * ReadPlainly skips those it cannot open or whose size is zero or unknown.
 */
#include "bench/support/plain_reads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace tovi::bench {

std::size_t ReadPlainly(const std::vector<std::string>& paths) {
    std::size_t total = 0;
    for (const std::string& path : paths) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            auto size = static_cast<std::size_t>(st.st_size);
            std::unique_ptr<char[]> buffer(new char[size]);
            ssize_t n = ::read(fd, buffer.get(), size);
            // The first byte's value joins the sum, so the result depends on the data read: 3
            // bytes beginning with 'A' (65) add 68.
            if (n > 0) total += static_cast<std::size_t>(n) + static_cast<unsigned char>(buffer[0]);
        }
        ::close(fd);
    }
    return total;
}

std::vector<std::string> LogsOf(const std::string& programFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> logs;
    for (const auto& group : fs::directory_iterator(programFolder)) {
        if (!group.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(group.path()))
            if (file.path().extension() == ".Log") logs.push_back(file.path().string());
    }
    // Directory iteration has no specified order; sorting makes the list repeatable.
    std::sort(logs.begin(), logs.end());
    return logs;
}

}  // namespace tovi::bench
