#include "keeper_start_linux.h"

#include <errno.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/keeper/keeper_protocol.h"
#include "platform/keeper_common/spawn_settings_linux.h"

namespace tovi::platform {
namespace {

// The keeper's one report, and the pidfd beside it (-1 when none came).
bool ReceiveReport(int fd, keeper::Report& report, int& pidfd) {
    iovec data{&report, sizeof report};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n;
    do n = ::recvmsg(fd, &message, MSG_CMSG_CLOEXEC | MSG_WAITALL);
    while (n < 0 && errno == EINTR);
    pidfd = -1;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS &&
            c->cmsg_len == CMSG_LEN(sizeof(int)))
            std::memcpy(&pidfd, CMSG_DATA(c), sizeof(int));
    return n == static_cast<ssize_t>(sizeof report) && !(message.msg_flags & MSG_CTRUNC);
}

}  // namespace

std::optional<KeptGame> StartThroughKeeper(const std::string& keeperPath,
                                           const std::vector<std::string>& arguments,
                                           char* const envp[]) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(keeperPath.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return std::nullopt;
    SpawnSettings settings;
    // Out of the launcher's process group from the start, so that nothing sent to the group
    // reaches the keeper that stays.
    settings.NewSession();
    settings.Pass(sockets[1], keeper::kReportDescriptor);
    settings.CloseFrom(keeper::kReportDescriptor + 1);
    pid_t first = 0;
    bool spawned = settings.Spawn(first, keeperPath.c_str(), argv.data(), envp) == 0;
    ::close(sockets[1]);
    keeper::Report report;
    int pidfd = -1;
    // Without a keeper, or once it is gone without a word, the socket reads its end at once.
    bool reported = spawned && ReceiveReport(sockets[0], report, pidfd);
    ::close(sockets[0]);
    if (spawned) {
        while (::waitpid(first, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (!reported || report.error != 0 || pidfd < 0 || report.pid < 1) {
        if (pidfd >= 0) ::close(pidfd);
        return std::nullopt;
    }
    return KeptGame{pidfd, report.pid, report.startTicks};
}

}  // namespace tovi::platform
