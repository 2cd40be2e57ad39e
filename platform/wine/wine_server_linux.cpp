#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/unique_fd.h"
#include "wine_server.h"

namespace tovi::platform {

bool IsWineServerRunning(const std::string& prefix, const std::string& serverFolders) {
    struct stat st {};
    if (::stat(prefix.c_str(), &st) != 0) return false;
    char name[96];
    std::snprintf(name, sizeof name, "/.wine-%u/server-%llx-%llx/lock",
                  static_cast<unsigned>(::getuid()), static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::string lock = serverFolders + name;
    struct stat lockSt {};
    if (::lstat(lock.c_str(), &lockSt) != 0 || !S_ISREG(lockSt.st_mode)) return false;
    UniqueFd fd(::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.IsOpen()) return false;
    struct flock asked {};
    asked.l_type = F_WRLCK;
    asked.l_whence = SEEK_SET;
    asked.l_start = 0;
    asked.l_len = 1;
    if (::fcntl(fd.Get(), F_GETLK, &asked) != 0) return false;
    return asked.l_type != F_UNLCK;
}

bool WaitForWineServerEnd(const std::string& prefix, std::chrono::milliseconds limit,
                          Sleeper& sleeper, const std::string& serverFolders) {
    constexpr int kStep = 100;
    for (long waited = 0; IsWineServerRunning(prefix, serverFolders); waited += kStep) {
        if (waited >= limit.count()) return false;
        sleeper.Sleep(kStep);
    }
    return true;
}

}  // namespace tovi::platform
