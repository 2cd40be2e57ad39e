#include "keeper_start_linux.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/keeper/keeper_protocol.h"
#include "platform/keeper_common/process_stat_linux.h"
#include "platform/keeper_common/spawn_settings_linux.h"
#include "readable.h"

extern "C" {
#include <sys/pidfd.h>
}

extern char** environ;

namespace tovi::platform {
namespace {

// How long a keeper that was let go is waited for before it is left to the system.
constexpr int kEndWaitMs = 1000;

bool SendAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The keeper's one report.
bool ReceiveReport(int fd, keeper::Report& report) {
    ssize_t n;
    do n = ::recv(fd, &report, sizeof report, MSG_WAITALL);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof report);
}

}  // namespace

std::unique_ptr<WaitingKeeper> WaitingKeeper::Start(const std::string& keeperPath, int& error) {
    error = 0;
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        error = errno;
        return nullptr;
    }
    UniqueFd ours(sockets[0]);
    SpawnSettings settings;
    // Out of the launcher's process group and session from the start, so that nothing sent to
    // them (a terminal's interrupt, the session's end) reaches the keeper or the play; and out
    // of the launcher's working folder, which may be a game's on a disc.
    settings.NewSession();
    settings.WorkIn("/");
    settings.Pass(sockets[1], keeper::kRequestDescriptor);
    settings.CloseFrom(keeper::kRequestDescriptor + 1);
    std::string path = keeperPath;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    int spawnError = settings.Spawn(pid, path.c_str(), argv, environ);
    ::close(sockets[1]);
    if (spawnError != 0) {
        error = spawnError;
        return nullptr;
    }
    // The keeper is this process's child and unreaped: its pid names it alone.
    UniqueFd pidfd(::pidfd_open(pid, 0));
    int pidfdError = errno;
    auto stat = ReadProcessStat(pid);
    std::unique_ptr<WaitingKeeper> keeper(
        new WaitingKeeper(pid, std::move(pidfd), std::move(ours), stat ? stat->startTicks : 0));
    // Without its pidfd the play could not be waited for, nor without its start time be known
    // after a crash: such a keeper is let go.
    if (!keeper->pidfd_.IsOpen() || keeper->startTicks_ == 0) {
        error = keeper->pidfd_.IsOpen() ? ESRCH : pidfdError;
        return nullptr;
    }
    return keeper;
}

WaitingKeeper::~WaitingKeeper() {
    if (spent_) return;
    socket_.Reset();
    Reap();
}

bool WaitingKeeper::Waits() const { return !spent_ && !IsReadable(pidfd_.Get(), 0); }

void WaitingKeeper::Reap() {
    spent_ = true;
    if (!pidfd_.IsOpen()) {
        // Its socket closed, a keeper that waits ends at once.
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        return;
    }
    if (IsReadable(pidfd_.Get(), kEndWaitMs)) {
        siginfo_t info{};
        ::waitid(P_PIDFD, pidfd_.Get(), &info, WEXITED | WNOHANG);
    }
    pidfd_.Reset();
}

std::optional<KeptGame> WaitingKeeper::StartGame(const KeeperRequest& request, int& error) {
    error = 0;
    auto bytes = EncodeKeeperRequest(request);
    if (!bytes) error = EINVAL;
    keeper::Report report;
    // Once the keeper is gone without a word, the socket reads its end at once.
    bool reported = bytes && SendAll(socket_.Get(), *bytes) && ReceiveReport(socket_.Get(), report);
    if (!reported || report.error != 0 || report.gamePid < 1) {
        // The keeper's word is why the game did not start (its spawn's error number).
        if (reported) error = report.error;
        // It has started nothing and ends at once, its socket closed.
        socket_.Reset();
        Reap();
        return std::nullopt;
    }
    spent_ = true;
    KeptGame kept;
    kept.keeperPid = pid_;
    kept.keeperStartTicks = startTicks_;
    kept.keeperPidfd = std::move(pidfd_);
    kept.socket = std::move(socket_);
    kept.gamePid = report.gamePid;
    kept.gameStartTicks = report.gameStartTicks;
    return kept;
}

}  // namespace tovi::platform
