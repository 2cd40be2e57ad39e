/*
 * Tells whether a prefix's Wine server runs by asking the kernel about the lock on its lock file,
 * and waits for it to end by asking again at intervals. The prefix's device and inode give the
 * folder's name, which is tried under each place a build may use; one held lock is enough.
 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/core/small_file.h"
#include "platform/core/unique_fd.h"
#include "wine_server.h"

namespace tovi::platform {
namespace {

bool IsLockHeld(const std::string& lock) {
    struct stat st {};
    if (::lstat(lock.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // O_NONBLOCK keeps the open from hanging should a FIFO have taken the file's place since the
    // lstat.
    UniqueFd fd(::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.IsOpen()) return false;
    struct flock asked {};
    asked.l_type = F_WRLCK;
    asked.l_whence = SEEK_SET;
    asked.l_start = 0;
    asked.l_len = 1;
    // F_GETLK takes no lock: it overwrites `asked` with a lock that stands in the way, or sets
    // F_UNLCK when there is none.
    return ::fcntl(fd.Get(), F_GETLK, &asked) == 0 && asked.l_type != F_UNLCK;
}

// The name Debian's Wine chose for the prefix's folder under the temporary folder: the first
// line of "<prefix>/wineserver".
std::string ChosenTemporaryName(const std::string& prefix) {
    SmallFile file = ReadSmallFile(prefix + "/wineserver", 4096, Links::Refuse);
    std::string name = file.bytes.substr(0, file.bytes.find('\n'));
    // The name must be a single path component, so that the place stays directly below the
    // temporary folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    return name;
}

}  // namespace

bool IsWineServerRunning(const std::string& prefix, const WineServerFolders& folders) {
    struct stat st {};
    // stat follows links, so a prefix reached through a symbolic link gives the real folder's
    // numbers.
    if (::stat(prefix.c_str(), &st) != 0) return false;
    const std::string uid = std::to_string(::getuid());
    char server[64];
    // Device 2051 and inode 255 give "/server-803-ff/lock".
    std::snprintf(server, sizeof server, "/server-%llx-%llx/lock",
                  static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::vector<std::string> places{folders.wines + "/.wine-" + uid,
                                    folders.runUser + "/" + uid + "/wine"};
    if (std::string name = ChosenTemporaryName(prefix); !name.empty()) {
        std::string temporary = folders.temporary;
        if (temporary.empty()) {
            const char* set = std::getenv("TMPDIR");
            temporary = set && *set ? set : "/tmp";
        }
        places.push_back(temporary + "/" + name);
    }
    for (const auto& place : places)
        if (IsLockHeld(place + server)) return true;
    return false;
}

bool WaitForWineServerEnd(const std::string& prefix, std::chrono::milliseconds limit,
                          Sleeper& sleeper, const WineServerFolders& folders) {
    constexpr int kStep = 100;
    // The server is looked at before the limit is tested: a limit of 0 still looks once, and 200
    // looks three times with two sleeps between.
    for (long waited = 0; IsWineServerRunning(prefix, folders); waited += kStep) {
        if (waited >= limit.count()) return false;
        sleeper.Sleep(kStep);
    }
    return true;
}

}  // namespace tovi::platform
