#include "folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "fd_io.h"

namespace tovi::platform {
namespace {
// Close-on-exec: a game started from the launcher must not keep the lock after it ends. Never
// through a link, never waiting on a FIFO.
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;

bool Refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// 0 when locked, else the reason.
int LockExclusively(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return errno;
    return 0;
}
}  // namespace

FolderLock::Result FolderLock::Acquire(const std::string& folder) {
    if (file_.IsOpen()) return Result::Held;
    Result result = LockFileIn(folder);
    if (result != Result::Held) return result;
    if (!LockFolder(folder)) {
        // A program that lost "Tovi.lock" still holds the folder.
        file_.Reset();
        return Result::Taken;
    }
    return Result::Held;
}

FolderLock::Result FolderLock::LockFileIn(const std::string& folder) {
    std::string path = folder + "Tovi.lock";
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644));
    if (!fd.IsOpen() && Refused(errno)) {
        // A lock file the user may not write, or none and a folder the user may not write.
        fd.Reset(::open(path.c_str(), O_RDONLY | kOpenFlags));
        if (!fd.IsOpen() && errno == ENOENT) return LockSettingsFile(folder);
    } else if (!fd.IsOpen() && errno == EISDIR) {
        fd.Reset(::open(path.c_str(), O_RDONLY | O_DIRECTORY | kOpenFlags));
    }
    return Lock(std::move(fd));
}

FolderLock::Result FolderLock::LockSettingsFile(const std::string& folder) {
    UniqueFd ini = OpenRegular(folder + "Tovi.ini", O_RDONLY, Links::Follow);
    return ini.IsOpen() ? Lock(std::move(ini)) : Result::Unneeded;
}

FolderLock::Result FolderLock::Lock(UniqueFd fd) {
    struct stat st {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 ||
        !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
        return Result::Unusable;
    if (int error = LockExclusively(fd.Get()))
        return error == EWOULDBLOCK ? Result::Taken : Result::Unusable;
    // Closing the file at the end lets the lock go; the file stays, so no other run can race
    // its removal.
    file_ = std::move(fd);
    return Result::Held;
}

bool FolderLock::LockFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen()) return true;
    int error = LockExclusively(dir.Get());
    if (error == EWOULDBLOCK) return false;
    // Any other refusal leaves the folder unlocked and "Tovi.lock" on its own.
    if (error == 0) folder_ = std::move(dir);
    return true;
}

}  // namespace tovi::platform
