/*
 * Forks a child that takes a write lock on a prefix's lock file and keeps it until the destructor
 * closes a pipe. Two pipes order the processes: over the first the child says whether it got the
 * lock, so the constructor returns only once it is held; on the second the child blocks until the
 * parent's end closes.
 */
#include "wine_server_lock.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace tovi::test {

HeldServerLock::HeldServerLock(const std::string& prefix, const std::string& place) {
    struct stat st {};
    if (::stat(prefix.c_str(), &st) != 0) throw std::runtime_error("no prefix " + prefix);
    char name[96];
    std::snprintf(name, sizeof name, "/server-%llx-%llx",
                  static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::string folder = place + name;
    std::filesystem::create_directories(folder);
    std::string lock = folder + "/lock";
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
    // POSIX record locks never conflict within one process, so the holder must be a process of its
    // own.
    child_ = ::fork();
    if (child_ < 0) throw std::runtime_error("fork");
    if (child_ == 0) {
        int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        struct flock held {};
        held.l_type = F_WRLCK;
        held.l_whence = SEEK_SET;
        held.l_len = 1;
        char c = ::fcntl(fd, F_SETLK, &held) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::close(release[1]);
        (void)!::read(release[0], &c, 1);  // until the test lets go
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    // Stays 'n' if the child dies before it writes.
    char c = 'n';
    (void)!::read(ready[0], &c, 1);
    ::close(ready[0]);
    if (c != 'y') throw std::runtime_error("the stand-in server could not take its lock");
}

HeldServerLock::~HeldServerLock() {
    ::close(release_);
    // Waiting for the child's exit means the lock is gone when the destructor returns.
    int status = 0;
    ::waitpid(child_, &status, 0);
}

}  // namespace tovi::test
