/*
 * Carries out file operations through Linux system calls and reports failure by return value, with
 * the error's text where a reason is asked for. The reads, Append and CanWrite open through
 * OpenExisting, which hands back a descriptor the caller must close; ReadAll and WriteAll then run
 * on it. Append and Replace flush the content to disk before reporting success, while Write does
 * not.
 */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "file_system.h"
#include "paths.h"

namespace tovi::platform {
namespace {

// A file without any write permission bit stands for a read-only file: refused for writing
// even to root, as a read-only attribute is to an administrator.
bool HasWriteBit(const struct stat& st) { return (st.st_mode & 0222) != 0; }

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. A
        // result of 0 counts as failure, which keeps the loop from spinning.
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> ReadAll(int fd) {
    std::string out;
    char buf[65536];
    while (true) {
        // The end is found by a read of 0 bytes, not from a size asked beforehand, so a file that
        // grows meanwhile is read to its current end.
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

// Always false; *reason (when given) gets the error's text.
bool Failed(int error, std::string* reason) {
    if (reason) *reason = std::strerror(error);
    return false;
}

// Opens an existing regular file; writable files only when `write` is set.
int OpenExisting(const std::string& path, int flags, bool write) {
    if (path.empty()) return -1;
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return -1;
    // The checks look at the open descriptor, so they hold for the very file that was opened, even
    // if the path is renamed meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (write && !HasWriteBit(st))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

FileKind LinuxFileSystem::Kind(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to nothing is Missing, and so is a path whose lookup fails for
    // any other reason.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileKind::Missing;
    if (S_ISREG(st.st_mode)) return FileKind::File;
    if (S_ISDIR(st.st_mode))
        return HasWriteBit(st) ? FileKind::PlainDirectory : FileKind::Directory;
    return FileKind::Other;
}

std::optional<std::string> LinuxFileSystem::Read(const std::string& path) {
    int fd = OpenExisting(path, O_RDONLY, false);
    if (fd < 0) return std::nullopt;
    auto content = ReadAll(fd);
    ::close(fd);
    return content;
}

std::optional<std::string> LinuxFileSystem::ReadNoFollow(const std::string& path) {
    // Without blocking: a FIFO in the link's place must not hold the launcher in open().
    int fd = OpenExisting(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, false);
    if (fd < 0) return std::nullopt;
    auto content = ReadAll(fd);
    ::close(fd);
    return content;
}

std::optional<std::string> LinuxFileSystem::ReadWritable(const std::string& path) {
    // Nothing is written here; O_RDWR makes the call fail when the file could not be opened for
    // writing.
    int fd = OpenExisting(path, O_RDWR, true);
    if (fd < 0) return std::nullopt;
    auto content = ReadAll(fd);
    ::close(fd);
    return content;
}

bool LinuxFileSystem::Append(const std::string& path, std::string_view bytes) {
    int fd = OpenExisting(path, O_RDWR, true);
    if (fd < 0) return false;
    off_t oldEnd = ::lseek(fd, 0, SEEK_END);
    bool ok = oldEnd >= 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok && oldEnd >= 0) {
        // Leave no torn record behind: the next reader would misplace every later one.
        if (::ftruncate(fd, oldEnd) == 0) ::fsync(fd);
    }
    ::close(fd);
    return ok;
}

bool LinuxFileSystem::CreateEmpty(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    // Has to come before open, because O_TRUNC would already have emptied the file, and root is
    // not stopped by permission bits.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !HasWriteBit(st)) return false;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool LinuxFileSystem::Write(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, bytes);
    // close stands first so that it runs even when ok is false.
    return ::close(fd) == 0 && ok;
}

bool LinuxFileSystem::CanWrite(const std::string& path) {
    int fd = OpenExisting(path, O_WRONLY, true);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool LinuxFileSystem::Replace(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    std::string folder = FolderPart(path);
    if (folder.empty()) folder = ".";
    // rename cannot cross file systems, so the temporary file lives in the target's own folder.
    std::string tmp = folder + "/.tovi-save-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    struct stat st {};
    // mkstemp creates the file with mode 0600, so an existing target's permissions are copied
    // over; a new file keeps 0600.
    if (::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    // Flushed before the rename, or a crash could leave the final name on content not yet on disk.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Flushing the folder puts the rename itself on disk. A failure here is not reported, as the
    // new content is already in place.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool LinuxFileSystem::MakeDirectory(const std::string& path, std::string* reason) {
    if (!path.empty() && ::mkdir(path.c_str(), 0755) == 0) return true;
    return Failed(path.empty() ? ENOENT : errno, reason);
}

bool LinuxFileSystem::Move(const std::string& from, const std::string& to, std::string* reason) {
    if (from.empty() || to.empty()) return Failed(ENOENT, reason);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors lead to the fallback. EINVAL can also mean a folder moved below
    // itself, which the fallback refuses too.
    if (errno != EINVAL && errno != ENOSYS) return Failed(errno, reason);
    // A file system without RENAME_NOREPLACE: check first, the program has one thread.
    struct stat st {};
    // lstat does not follow links, so a link to nothing still counts as an existing target.
    if (::lstat(to.c_str(), &st) == 0) return Failed(EEXIST, reason);
    return ::rename(from.c_str(), to.c_str()) == 0 || Failed(errno, reason);
}

bool LinuxFileSystem::Remove(const std::string& path, std::string* reason) {
    if (path.empty()) {
        if (reason) *reason = std::strerror(ENOENT);
        return false;
    }
    if (::unlink(path.c_str()) == 0) return true;
    if (reason) *reason = std::strerror(errno);
    return false;
}

bool LinuxFileSystem::ChangeDirectory(const std::string& path) {
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

}  // namespace tovi::platform
