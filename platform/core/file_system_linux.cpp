#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "fd_io.h"
#include "file_system.h"
#include "safe_save.h"

namespace tovi::platform {
namespace {

// A file without any write permission bit stands for a read-only file: refused for writing
// even to root, as a read-only attribute is to an administrator.
bool HasWriteBit(const struct stat& st) { return (st.st_mode & 0222) != 0; }

// An existing regular file; for writing only when it has a write bit.
UniqueFd OpenExisting(const std::string& path, int access, Links links) {
    UniqueFd fd = OpenRegular(path, access, links);
    struct stat st {};
    if (fd.IsOpen() && access != O_RDONLY && (::fstat(fd.Get(), &st) != 0 || !HasWriteBit(st)))
        fd.Reset();
    return fd;
}

std::optional<std::string> ReadAll(int fd) {
    std::string out;
    char buf[65536];
    while (true) {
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

// The file a link at `path` leads to, or the path itself when it is no link.
std::string LinkTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string target = real;
    ::free(real);
    return target;
}

}  // namespace

FileKind LinuxFileSystem::Kind(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileKind::Missing;
    if (S_ISREG(st.st_mode)) return FileKind::File;
    if (S_ISDIR(st.st_mode))
        return HasWriteBit(st) ? FileKind::WritableFolder : FileKind::ReadOnlyFolder;
    return FileKind::Other;
}

std::optional<std::string> LinuxFileSystem::Read(const std::string& path) {
    UniqueFd fd = OpenExisting(path, O_RDONLY, Links::Follow);
    if (!fd.IsOpen()) return std::nullopt;
    return ReadAll(fd.Get());
}

std::optional<std::string> LinuxFileSystem::ReadNoFollow(const std::string& path) {
    UniqueFd fd = OpenExisting(path, O_RDONLY, Links::Refuse);
    if (!fd.IsOpen()) return std::nullopt;
    return ReadAll(fd.Get());
}

std::unique_ptr<ByteSource> LinuxFileSystem::OpenWritable(const std::string& path) {
    UniqueFd fd = OpenExisting(path, O_RDWR, Links::Refuse);
    if (!fd.IsOpen()) return nullptr;
    auto bytes = std::make_unique<FileBytes>(std::move(fd));
    return bytes->IsOpen() ? std::move(bytes) : nullptr;
}

bool LinuxFileSystem::Append(const std::string& path, std::string_view bytes) {
    UniqueFd fd = OpenExisting(path, O_RDWR, Links::Refuse);
    if (!fd.IsOpen()) return false;
    off_t oldEnd = ::lseek(fd.Get(), 0, SEEK_END);
    bool ok = oldEnd >= 0 && WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    if (!ok && oldEnd >= 0) {
        // Leave no torn record behind: the next reader would misplace every later one.
        if (::ftruncate(fd.Get(), oldEnd) == 0) ::fsync(fd.Get());
    }
    return ok;
}

bool LinuxFileSystem::CreateEmpty(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || !HasWriteBit(st))) return false;
    UniqueFd fd(::open(path.c_str(),
                       O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    bool ok = ::fsync(fd.Get()) == 0;
    return ::close(fd.Release()) == 0 && ok;
}

bool LinuxFileSystem::CreateNew(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.IsOpen()) return false;
    bool ok = WriteAll(fd.Get(), bytes);
    return ::close(fd.Release()) == 0 && ok;
}

bool LinuxFileSystem::CanWrite(const std::string& path) {
    return OpenExisting(path, O_WRONLY, Links::Follow).IsOpen();
}

bool LinuxFileSystem::Replace(const std::string& path, std::string_view bytes) {
    return ReplaceAtomically(path, bytes) == ReplaceOutcome::Replaced;
}

SaveWay LinuxFileSystem::Save(const std::string& path, std::string_view bytes) {
    std::string target = LinkTarget(path);
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return SaveWay::Failed;
    switch (ReplaceAtomically(target, bytes)) {
        case ReplaceOutcome::Replaced:
            return SaveWay::Atomically;
        case ReplaceOutcome::FolderRefused:
        case ReplaceOutcome::ModeNotKept:
            return RewriteInPlace(target, bytes) ? SaveWay::InPlace : SaveWay::Failed;
        case ReplaceOutcome::Failed:
            break;
    }
    return SaveWay::Failed;
}

bool LinuxFileSystem::MakeDirectory(const std::string& path, std::string* reason) {
    if (!path.empty() && ::mkdir(path.c_str(), 0755) == 0) return true;
    return Failed(path.empty() ? ENOENT : errno, reason);
}

bool LinuxFileSystem::Move(const std::string& from, const std::string& to, std::string* reason) {
    if (from.empty() || to.empty()) return Failed(ENOENT, reason);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return Failed(errno, reason);
    // A file system without RENAME_NOREPLACE: check first, the program has one thread.
    struct stat st {};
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

bool LinuxFileSystem::FlushFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.IsOpen() && ::fsync(dir.Get()) == 0;
}

bool LinuxFileSystem::ChangeDirectory(const std::string& path) {
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

}  // namespace tovi::platform
