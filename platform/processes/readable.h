#pragma once
// Whether a descriptor of the process layer (a pidfd, a keeper's socket) has something to say.

#include <poll.h>

#include <cerrno>

namespace tovi::platform {

// True once `fd` is readable or its other end is gone, waiting up to `timeoutMs` (0: not at all;
// interruptions resume the wait); false for no descriptor.
inline bool IsReadable(int fd, int timeoutMs = 0) {
    if (fd < 0) return false;
    pollfd p{fd, POLLIN, 0};
    int r;
    do r = ::poll(&p, 1, timeoutMs);
    while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & (POLLIN | POLLHUP));
}

}  // namespace tovi::platform
