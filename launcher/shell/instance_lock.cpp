#include "instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/core/fd_io.h"

namespace tovi {
namespace {
// Close-on-exec: a game started from the launcher must not keep the lock after it ends. Never
// through a link, never waiting on a FIFO.
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;

bool Refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }
}  // namespace

InstanceLock::Result InstanceLock::Acquire(const std::string& folder) {
    if (fd_.IsOpen()) return Result::Held;
    std::string path = folder + "Tovi.lock";
    platform::UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644));
    if (!fd.IsOpen() && Refused(errno)) {
        // A lock file the user may not write, or none and a folder the user may not write.
        fd.Reset(::open(path.c_str(), O_RDONLY | kOpenFlags));
        if (!fd.IsOpen() && errno == ENOENT) return LockSettingsFile(folder);
    } else if (!fd.IsOpen() && errno == EISDIR) {
        fd.Reset(::open(path.c_str(), O_RDONLY | O_DIRECTORY | kOpenFlags));
    }
    return Lock(std::move(fd));
}

InstanceLock::Result InstanceLock::LockSettingsFile(const std::string& folder) {
    platform::UniqueFd ini =
        platform::OpenRegular(folder + "Tovi.ini", O_RDONLY, platform::Links::Follow);
    return ini.IsOpen() ? Lock(std::move(ini)) : Result::Unneeded;
}

InstanceLock::Result InstanceLock::Lock(platform::UniqueFd fd) {
    struct stat st {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 ||
        !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
        return Result::Unusable;
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Result::Taken : Result::Unusable;
    }
    // Closing the file at the end lets the lock go; the file stays, so no other run can race
    // its removal.
    fd_ = std::move(fd);
    return Result::Held;
}

}  // namespace tovi
