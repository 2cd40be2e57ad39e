#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <optional>
#include <utility>

#include "fd_io.h"
#include "paths.h"
#include "safe_save.h"

namespace tovi::platform {
namespace {

constexpr std::string_view kMark = ".tovi-save-";
constexpr std::size_t kRandomChars = 6;

bool IsRandomChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The name of the file whose save left `entry` behind; nullopt for anything else.
std::optional<std::string_view> SavedFileOf(std::string_view entry) {
    if (entry.size() < kMark.size() + kRandomChars || entry[0] != '.') return std::nullopt;
    std::size_t mark = entry.size() - kRandomChars - kMark.size();
    if (entry.substr(mark, kMark.size()) != kMark) return std::nullopt;
    for (char c : entry.substr(mark + kMark.size()))
        if (!IsRandomChar(c)) return std::nullopt;
    if (mark == 0) return std::string_view();  // an earlier version's ".tovi-save-XXXXXX"
    if (mark == 1) return std::nullopt;
    return entry.substr(1, mark - 1);
}

// A new, empty temporary file in `folder` for a save of the file `name`.
UniqueFd CreateTemporary(const std::string& folder, const std::string& name, std::string& path) {
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A name too long to carry along is left out; the leftover then counts as an earlier one's.
    std::string prefix = "." + name;
    if (prefix.size() + kMark.size() + kRandomChars > NAME_MAX) prefix.clear();
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kRandomChars];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            return UniqueFd();
        std::string leaf = prefix + std::string(kMark);
        for (unsigned char r : random) leaf += kChars[r % (sizeof kChars - 1)];
        path = folder + "/" + leaf;
        UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.IsOpen() || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return UniqueFd();
}

// The old file's permissions on the new one; true when they are there in the end. What counts
// is the outcome: some file systems refuse the call but give every file the same permissions,
// and the system may drop a bit it will not let this user set.
bool KeepMode(int fd, mode_t mode) {
    ::fchmod(fd, mode);
    struct stat st {};
    return ::fstat(fd, &st) == 0 && (st.st_mode & 07777) == mode;
}

// The folder and the file name of a path.
std::pair<std::string, std::string> Split(const std::string& path) {
    std::string folder = FolderPart(path);
    if (folder.empty()) folder = ".";
    return {folder, path.substr(path.rfind('/') + 1)};
}

// Copies the whole file behind `from` to `to`, from their starts.
bool CopyBytes(int from, int to) {
    char buf[65536];
    for (off_t at = 0;;) {
        ssize_t n = ::pread(from, buf, sizeof buf, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAll(to, std::string_view(buf, static_cast<std::size_t>(n)))) return false;
        at += n;
    }
}

}  // namespace

ReplaceOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return ReplaceOutcome::Failed;
    auto [folder, name] = Split(path);
    std::string tmp;
    UniqueFd fd = CreateTemporary(folder, name, tmp);
    if (!fd.IsOpen()) {
        bool refused = errno == EACCES || errno == EPERM || errno == EROFS;
        return refused ? ReplaceOutcome::FolderRefused : ReplaceOutcome::Failed;
    }
    ReplaceOutcome outcome = ReplaceOutcome::Replaced;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && !KeepMode(fd.Get(), old.st_mode & 07777))
        outcome = ReplaceOutcome::ModeNotKept;
    if (outcome == ReplaceOutcome::Replaced) {
        bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
        written = ::close(fd.Release()) == 0 && written;
        if (!written || ::rename(tmp.c_str(), path.c_str()) != 0) outcome = ReplaceOutcome::Failed;
    }
    if (outcome != ReplaceOutcome::Replaced) ::unlink(tmp.c_str());
    return outcome;
}

bool RewriteInPlace(const std::string& path, std::string_view bytes) {
    UniqueFd fd = OpenRegular(path, O_WRONLY, Links::Follow);
    struct stat st {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 || st.st_nlink != 1) return false;
    if (!bytes.empty() &&
        ::fallocate(fd.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    return WriteAll(fd.Get(), bytes) &&
           ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd.Get()) == 0;
}

UniqueFd GiveOwnFile(const std::string& path, int shared, bool keepBytes) {
    struct stat st {};
    if (path.empty() || ::fstat(shared, &st) != 0) return UniqueFd();
    auto [folder, name] = Split(path);
    std::string tmp;
    UniqueFd own = CreateTemporary(folder, name, tmp);
    if (!own.IsOpen()) return own;
    KeepMode(own.Get(), st.st_mode & 07777);  // at worst the usual permissions
    if ((keepBytes && !CopyBytes(shared, own.Get())) || ::fsync(own.Get()) != 0 ||
        ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return UniqueFd();
    }
    return own;
}

void RemoveSaveLeftovers(const std::string& folder,
                         const std::function<bool(std::string_view fileName)>& own) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        auto saved = SavedFileOf(entry->d_name);
        if (!saved || !own(*saved)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace tovi::platform
