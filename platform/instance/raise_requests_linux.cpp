#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/core/file_tests.h"
#include "raise_requests.h"

namespace tovi::platform {
namespace {

// The folder of the launchers' sockets in the runtime folder.
constexpr const char* kSocketFolder = "/tovi-launchers";
// The one request there is. A message of any other bytes or length is refused.
constexpr std::string_view kRequest = "tovi: come to the front\n";
// Connections that have sent nothing yet, kept for their request; the oldest goes first.
constexpr std::size_t kMostPending = 4;
constexpr int kBacklog = 4;

// FNV-1a: a fixed hash of the folder's bytes, the same in every build.
std::uint64_t FolderHash(std::string_view folder) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : folder) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string SocketFolder(const std::string& runtimeFolder) { return runtimeFolder + kSocketFolder; }

bool FillAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The process at the other end is the user's own.
bool PeerIsOwnUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

bool Watch(int events, int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return ::epoll_ctl(events, EPOLL_CTL_ADD, fd, &event) == 0;
}

enum class Message { Request, NotYet, Refused };

Message ReadMessage(int fd) {
    // One byte more than the request: a longer message shows as one that does not fit.
    char bytes[kRequest.size() + 1];
    ssize_t got;
    do {
        got = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Message::NotYet;
    if (got == static_cast<ssize_t>(kRequest.size()) &&
        std::string_view(bytes, kRequest.size()) == kRequest)
        return Message::Request;
    return Message::Refused;
}
}  // namespace

std::string RaiseSocketPath(const std::string& runtimeFolder, const std::string& programFolder) {
    if (runtimeFolder.empty() || runtimeFolder[0] != '/') return {};
    char name[24];
    std::snprintf(name, sizeof name, "/%016llx",
                  static_cast<unsigned long long>(FolderHash(programFolder)));
    std::string path = SocketFolder(runtimeFolder) + name;
    sockaddr_un address;
    return FillAddress(path, address) ? path : std::string();
}

RaiseRequests::RaiseRequests(UniqueFd socket, UniqueFd events, std::string path)
    : socket_(std::move(socket)), events_(std::move(events)), path_(std::move(path)) {
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0) {
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
}

std::unique_ptr<RaiseRequests> RaiseRequests::Listen(const std::string& runtimeFolder,
                                                     const std::string& programFolder) {
    std::string path = RaiseSocketPath(runtimeFolder, programFolder);
    sockaddr_un address;
    if (!FillAddress(path, address)) return nullptr;
    std::string folder = SocketFolder(runtimeFolder);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return nullptr;
    if (!IsPrivateFolder(folder)) return nullptr;
    // What a launcher that died left; never anything but a socket.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && (!S_ISSOCK(st.st_mode) || ::unlink(path.c_str()) != 0))
        return nullptr;

    UniqueFd socket(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    UniqueFd events(::epoll_create1(EPOLL_CLOEXEC));
    if (!socket.IsOpen() || !events.IsOpen() ||
        ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return nullptr;
    // The folder already keeps everyone else out; the socket does too.
    if (::chmod(path.c_str(), 0600) != 0 || ::listen(socket.Get(), kBacklog) != 0 ||
        !Watch(events.Get(), socket.Get())) {
        ::unlink(path.c_str());
        return nullptr;
    }
    return std::unique_ptr<RaiseRequests>(
        new RaiseRequests(std::move(socket), std::move(events), std::move(path)));
}

RaiseRequests::~RaiseRequests() {
    // A later launcher on the folder may have made its own socket there since.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_)
        ::unlink(path_.c_str());
}

void RaiseRequests::Accept() {
    for (;;) {
        UniqueFd connection(
            ::accept4(socket_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!connection.IsOpen()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        if (!PeerIsOwnUser(connection.Get())) continue;
        if (pending_.size() == kMostPending) Drop(0);
        if (Watch(events_.Get(), connection.Get())) pending_.push_back(std::move(connection));
    }
}

void RaiseRequests::Drop(std::size_t pending) {
    ::epoll_ctl(events_.Get(), EPOLL_CTL_DEL, pending_[pending].Get(), nullptr);
    pending_.erase(pending_.begin() + static_cast<long>(pending));
}

bool RaiseRequests::TakeRequests() {
    epoll_event ready[kMostPending + 1];
    int count;
    do {
        count = ::epoll_wait(events_.Get(), ready, static_cast<int>(std::size(ready)), 0);
    } while (count < 0 && errno == EINTR);
    for (int i = 0; i < count; ++i)
        if (ready[i].data.fd == socket_.Get()) Accept();
    // Every pending connection is looked at: one just accepted may have sent its request already.
    bool requested = false;
    for (std::size_t p = pending_.size(); p-- > 0;) {
        Message message = ReadMessage(pending_[p].Get());
        if (message == Message::NotYet) continue;
        requested |= message == Message::Request;
        Drop(p);
    }
    return requested;
}

bool AskToRaise(const std::string& runtimeFolder, const std::string& programFolder) {
    std::string path = RaiseSocketPath(runtimeFolder, programFolder);
    sockaddr_un address;
    // Only a socket in the user's own private folder is spoken to.
    if (!FillAddress(path, address) || !IsPrivateFolder(SocketFolder(runtimeFolder))) return false;
    UniqueFd socket(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.IsOpen() ||
        ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !PeerIsOwnUser(socket.Get()))
        return false;
    return ::send(socket.Get(), kRequest.data(), kRequest.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(kRequest.size());
}

}  // namespace tovi::platform
