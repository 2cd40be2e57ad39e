/*
 * Asks the system afresh on each call; a path that cannot be examined gets false.
 */
#include "file_tests.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tovi::platform {

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsExecutableFile(const std::string& path) {
    return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

bool IsPrivateFolder(const std::string& path) {
    struct stat st {};
    // lstat makes a link fail S_ISDIR; mode 0700 passes, 0750 does not.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace tovi::platform
