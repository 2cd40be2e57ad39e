#include "fd_io.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tovi::platform {

UniqueFd OpenRegular(const std::string& path, int access, Links links, struct stat* status) {
    if (path.empty()) return UniqueFd();
    // Looked at first, so a device is never even opened; checked again on the descriptor in
    // case the path was swapped meanwhile.
    struct stat st {};
    int looked = links == Links::Follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (looked != 0 || !S_ISREG(st.st_mode)) return UniqueFd();
    int flags = access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (links == Links::Refuse) flags |= O_NOFOLLOW;
    UniqueFd fd(::open(path.c_str(), flags));
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return UniqueFd();
    // A regular file ignores O_NONBLOCK; it is dropped all the same so the descriptor is plain.
    // `access` is one of the three access modes, so O_NONBLOCK is the only status flag set, and
    // clearing them all clears just that one.
    ::fcntl(fd.Get(), F_SETFL, 0);
    if (status) *status = st;
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace tovi::platform
