#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "fd_io.h"
#include "file_system.h"
#include "paths.h"
#include "safe_save.h"

namespace tovi::platform {
namespace {

// A file without any write permission bit stands for a read-only file: refused for writing
// even to root, as a read-only attribute is to an administrator.
bool HasWriteBit(const struct stat& st) { return (st.st_mode & 0222) != 0; }

// An existing regular file; for writing only when it has a write bit. `status` as OpenRegular
// gives it.
UniqueFd OpenExisting(const std::string& path, int access, Links links,
                      struct stat* status = nullptr) {
    struct stat st {};
    UniqueFd fd = OpenRegular(path, access, links, &st);
    if (fd.IsOpen() && access != O_RDONLY && !HasWriteBit(st)) fd.Reset();
    if (status) *status = st;
    return fd;
}

// The file's bytes from its start, no further than `limit`.
std::optional<std::string> ReadUpTo(int fd, std::size_t limit) {
    std::string out;
    char buf[65536];
    while (out.size() < limit) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

enum class Create { No, Yes };

// A file opened to be changed in place; `newName` when its name is new on disk (made now, or
// given to a file of its own), so its folder wants flushing.
struct Changeable {
    UniqueFd fd;
    bool newName = false;
};

// A regular file to change in place, never through a link: one that exists must have a write
// bit; `create` makes a missing one. Nothing is truncated on opening: the descriptor is checked
// first, and a file of several names is given one of its own (its bytes kept when `keepBytes`),
// so what the caller writes reaches this name alone.
Changeable OpenToChange(const std::string& path, Create create, bool keepBytes) {
    Changeable out;
    if (path.empty()) return Changeable();
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        // Looked at first, so a device or FIFO is never even opened.
        if (!S_ISREG(st.st_mode) || !HasWriteBit(st)) return Changeable();
    } else if (errno == ENOENT && create == Create::Yes) {
        out.newName = true;
    } else {
        return Changeable();
    }
    int flags = (keepBytes ? O_RDWR : O_WRONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (create == Create::Yes) flags |= O_CREAT;
    out.fd.Reset(::open(path.c_str(), flags, 0644));
    if (!out.fd.IsOpen() || ::fstat(out.fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !HasWriteBit(st) || st.st_nlink == 0)
        return Changeable();
    ::fcntl(out.fd.Get(), F_SETFL, ::fcntl(out.fd.Get(), F_GETFL) & ~O_NONBLOCK);
    if (st.st_nlink > 1) {
        out.fd = GiveOwnFile(path, out.fd.Get(), keepBytes);
        out.newName = out.fd.IsOpen();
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

// "a/b/" as "a/b": the name a path ends in, whatever follows it.
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Both paths name one folder: its name given to itself, which Windows takes as done.
bool IsSameFolder(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && S_ISDIR(sa.st_mode) &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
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

std::optional<std::string> LinuxFileSystem::Read(const std::string& path, std::size_t limit) {
    UniqueFd fd = OpenExisting(path, O_RDONLY, Links::Follow);
    if (!fd.IsOpen()) return std::nullopt;
    return ReadUpTo(fd.Get(), limit);
}

std::optional<std::string> LinuxFileSystem::ReadNoFollow(const std::string& path,
                                                         std::size_t limit) {
    UniqueFd fd = OpenExisting(path, O_RDONLY, Links::Refuse);
    if (!fd.IsOpen()) return std::nullopt;
    return ReadUpTo(fd.Get(), limit);
}

std::unique_ptr<ByteSource> LinuxFileSystem::OpenWritable(const std::string& path) {
    struct stat st {};
    UniqueFd fd = OpenExisting(path, O_RDWR, Links::Refuse, &st);
    if (!fd.IsOpen()) return nullptr;
    auto bytes = std::make_unique<FileBytes>(std::move(fd), st);
    return bytes->IsOpen() ? std::move(bytes) : nullptr;
}

bool LinuxFileSystem::Append(const std::string& path, std::string_view bytes) {
    Changeable file = OpenToChange(path, Create::No, true);
    if (file.newName) FlushFolderOf(path);
    const int fd = file.fd.Get();
    if (fd < 0) return false;
    off_t oldEnd = ::lseek(fd, 0, SEEK_END);
    bool ok = oldEnd >= 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok && oldEnd >= 0) {
        // Leave no torn record behind: the next reader would misplace every later one.
        if (::ftruncate(fd, oldEnd) == 0) ::fsync(fd);
    }
    return ok;
}

bool LinuxFileSystem::CreateEmpty(const std::string& path) {
    Changeable file = OpenToChange(path, Create::Yes, false);
    bool ok = file.fd.IsOpen() && ::ftruncate(file.fd.Get(), 0) == 0 && ::fsync(file.fd.Get()) == 0;
    ok = file.fd.IsOpen() && ::close(file.fd.Release()) == 0 && ok;
    if (file.newName) FlushFolderOf(path);
    return ok;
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
    if (ReplaceAtomically(path, bytes) != ReplaceOutcome::Replaced) return false;
    FlushFolderOf(path);
    return true;
}

SaveWay LinuxFileSystem::Save(const std::string& path, std::string_view bytes) {
    std::string target = LinkTarget(path);
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return SaveWay::Failed;
    switch (ReplaceAtomically(target, bytes)) {
        case ReplaceOutcome::Replaced:
            FlushFolderOf(target);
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
    if (path.empty()) return Failed(ENOENT, reason);
    if (::mkdir(path.c_str(), 0755) != 0) return Failed(errno, reason);
    FlushFolderOf(path);
    return true;
}

bool LinuxFileSystem::Move(const std::string& from, const std::string& to, std::string* reason) {
    if (from.empty() || to.empty()) return Failed(ENOENT, reason);
    if (IsSameFolder(from, to)) return true;
    bool moved = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
    if (!moved) {
        if (errno != EINVAL && errno != ENOSYS) return Failed(errno, reason);
        // A file system without RENAME_NOREPLACE: check first, the program has one thread.
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) return Failed(EEXIST, reason);
        if (::rename(from.c_str(), to.c_str()) != 0) return Failed(errno, reason);
    }
    // The new name first: cut off between the two, the file has both names, never none.
    FlushFolderOf(to);
    if (ContainingFolder(from) != ContainingFolder(to)) FlushFolderOf(from);
    return true;
}

bool LinuxFileSystem::Remove(const std::string& path, std::string* reason) {
    if (path.empty()) return Failed(ENOENT, reason);
    if (::unlink(path.c_str()) != 0) return Failed(errno, reason);
    FlushFolderOf(path);
    return true;
}

void LinuxFileSystem::FlushFolderOf(const std::string& path) {
    std::string folder = FolderPart(WithoutTrailingSlashes(path));
    // A folder that cannot be opened or flushed leaves the change as durable as the system
    // makes it by itself; there is nothing better to do, and the change itself stands.
    FlushFolder(folder.empty() ? "." : folder);
}

bool LinuxFileSystem::FlushFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    bool flushed = dir.IsOpen() && ::fsync(dir.Get()) == 0;
    if (flushed && onFlushed_) onFlushed_(folder);
    return flushed;
}

bool LinuxFileSystem::ChangeDirectory(const std::string& path) {
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

}  // namespace tovi::platform
