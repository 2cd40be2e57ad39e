/*
 * Serves exact byte ranges from a view in memory or from a descriptor opened once. A file's size
 * is taken at opening and later reads are checked against it, so bytes appended afterwards stay
 * out of reach.
 */
#include "byte_source.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovi::platform {

std::optional<std::string> MemoryBytes::Read(std::uint64_t offset, std::size_t count) const {
    // The room left is found by subtraction, since offset + count could wrap: with 10 bytes,
    // offset 8 and count 3, 3 exceeds the 2 left and the read is refused.
    if (offset > bytes_.size() || count > bytes_.size() - offset) return std::nullopt;
    return std::string(bytes_.substr(offset, count));
}

FileBytes::FileBytes(const std::string& path) {
    // O_NONBLOCK keeps open() itself from waiting on a FIFO; the type check then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
}

FileBytes::~FileBytes() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> FileBytes::Read(std::uint64_t offset, std::size_t count) const {
    if (fd_ < 0 || offset > size_ || count > size_ - offset) return std::nullopt;
    std::string out(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        ssize_t n =
            ::pread(fd_, out.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;  // the file shrank under us
        done += static_cast<std::size_t>(n);
    }
    return out;
}

}  // namespace tovi::platform
