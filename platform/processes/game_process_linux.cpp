#include "game_process_linux.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

namespace tovi::platform {

PidfdProcess::~PidfdProcess() {
    if (fd_ >= 0) ::close(fd_);
}

bool PidfdProcess::HasEnded() const {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

bool PollProcessWait::WaitForExit(GameProcess& process) {
    int fd = process.WaitHandle();
    if (fd < 0) return false;
    pollfd p{fd, POLLIN, 0};
    int r;
    do r = ::poll(&p, 1, -1);
    while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & POLLIN);
}

}  // namespace tovi::platform
