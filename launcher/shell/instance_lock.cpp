#include "instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tovi {

InstanceLock::~InstanceLock() {
    // Closing the file lets the lock go; the file stays, so no other run can race its removal.
    if (fd_ >= 0) ::close(fd_);
}

InstanceLock::Result InstanceLock::Acquire(const std::string& folder) {
    if (fd_ >= 0) return Result::Held;
    std::string path = folder + "Tovi.lock";
    // Close-on-exec: a game started from the launcher must not keep the lock after it ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Result::Unavailable;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::Taken : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

}  // namespace tovi
