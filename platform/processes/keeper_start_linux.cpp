#include "keeper_start_linux.h"

#include <errno.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/keeper/keeper_protocol.h"
#include "platform/keeper_common/spawn_settings_linux.h"

extern "C" {
#include <sys/pidfd.h>
}

namespace tovi::platform {
namespace {

// The keeper's one report.
bool ReceiveReport(int fd, keeper::Report& report) {
    ssize_t n;
    do n = ::recv(fd, &report, sizeof report, MSG_WAITALL);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof report);
}

}  // namespace

std::optional<KeptGame> StartThroughKeeper(const std::string& keeperPath,
                                           const std::vector<std::string>& arguments,
                                           char* const envp[], int& error) {
    error = 0;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(keeperPath.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        error = errno;
        return std::nullopt;
    }
    SpawnSettings settings;
    // Out of the launcher's process group and session from the start, so that nothing sent to
    // them (a terminal's interrupt, the session's end) reaches the keeper or the play.
    settings.NewSession();
    settings.Pass(sockets[1], keeper::kReportDescriptor);
    settings.CloseFrom(keeper::kReportDescriptor + 1);
    pid_t pid = 0;
    int spawnError = settings.Spawn(pid, keeperPath.c_str(), argv.data(), envp);
    ::close(sockets[1]);
    KeptGame kept;
    kept.socket.Reset(sockets[0]);
    if (spawnError != 0) {
        error = spawnError;
        return std::nullopt;
    }
    // The keeper is this process's child and unreaped: its pid names it alone.
    kept.keeperPidfd.Reset(::pidfd_open(pid, 0));
    keeper::Report report;
    // Once the keeper is gone without a word, the socket reads its end at once.
    bool reported = ReceiveReport(kept.socket.Get(), report);
    if (!reported || report.error != 0 || report.gamePid < 1) {
        // The keeper's word is why the game did not start (its spawn's error number).
        if (reported) error = report.error;
        // It could not start the game and ends at once.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return std::nullopt;
    }
    // Without its pidfd (no descriptor left) the play could not be waited for, nor its keeper
    // reaped but by waiting for it: the game runs, but the start counts as failed.
    if (!kept.keeperPidfd.IsOpen()) return std::nullopt;
    kept.keeperPid = pid;
    kept.keeperStartTicks = report.keeperStartTicks;
    kept.gamePid = report.gamePid;
    kept.gameStartTicks = report.gameStartTicks;
    return kept;
}

}  // namespace tovi::platform
