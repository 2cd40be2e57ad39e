/*
 * Reads a whole file of at most `limit` bytes into memory and sorts each failure into a status.
 * The path is looked at first, then opened, and the open descriptor is looked at again. Bytes are
 * handed over only with the status Read.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "small_file.h"

namespace tovi::platform {

SmallFile ReadSmallFile(const std::string& path, std::size_t limit, Links links) {
    SmallFile file;
    struct stat st {};
    int looked = links == Links::Follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (path.empty() || looked != 0) {
        file.status = path.empty() || errno == ENOENT || errno == ENOTDIR
                          ? SmallFile::Status::Missing
                          : SmallFile::Status::Unreadable;
        return file;
    }
    UniqueFd fd = OpenRegular(path, O_RDONLY, links);
    if (!fd.IsOpen()) {
        file.status =
            S_ISREG(st.st_mode) ? SmallFile::Status::Unreadable : SmallFile::Status::NotPlain;
        return file;
    }
    // From here `st` describes the file that was opened, whatever the path leads to by now, so the
    // link count below is that file's.
    if (::fstat(fd.Get(), &st) != 0) {
        file.status = SmallFile::Status::Unreadable;
        return file;
    }
    if (links == Links::Refuse && st.st_nlink != 1) {
        file.status = SmallFile::Status::NotPlain;
        return file;
    }
    // Read on to one byte past the limit, which tells a file that grew since it was looked at.
    std::string bytes;
    char buffer[16384];
    while (bytes.size() <= limit) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            file.status = SmallFile::Status::Unreadable;
            return file;
        }
        if (n == 0) break;
        // With a limit of 10, 8 bytes held and 5 read, min(5, 11 - 8) appends 3; the 11 then held
        // end the loop and give TooLarge.
        bytes.append(buffer, std::min(static_cast<std::size_t>(n), limit + 1 - bytes.size()));
    }
    std::size_t got = bytes.size();
    if (got > limit) {
        file.status = SmallFile::Status::TooLarge;
        return file;
    }
    file.bytes = std::move(bytes);
    file.status = SmallFile::Status::Read;
    return file;
}

}  // namespace tovi::platform
