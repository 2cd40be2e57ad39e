// The keeper: starts one game for the launcher and stays beside it until it ends.
//
// The launcher spawns this program in a session of its own and reaps it at once: the first
// process starts the game, reports to the launcher, forks and exits. Its child stays, lets go of
// everything the launcher gave it and waits, blocked on the game's pidfd, for the game's end,
// which it notes in the launcher's play journal. So a play's end is known even when the
// launcher is gone by then. Starting the game before the fork keeps the fork out of the time
// to the game's start.

#include <errno.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "end_note.h"
#include "keeper_protocol.h"
#include "platform/keeper_common/process_stat_linux.h"
#include "platform/keeper_common/spawn_settings_linux.h"

extern "C" {
#include <sys/pidfd.h>
}

extern char** environ;

namespace tovi::platform::keeper {
namespace {

struct StartedGame {
    Report report;
    int pidfd = -1;
};

// The game as it has always been started: its own session, default signals, an empty mask, its
// folder as current folder, nothing but the standard three descriptors, never through a shell.
StartedGame StartGame(char* argv[]) {
    StartedGame game;
    SpawnSettings settings;
    if (!(settings.NewSession() && settings.WorkIn(argv[kFolderArgument]) &&
          settings.CloseFrom(3))) {
        game.report.error = EINVAL;
        return game;
    }
    pid_t pid = 0;
    game.report.error =
        settings.Spawn(pid, argv[kProgramArgument], argv + kProgramArgument, environ);
    if (game.report.error != 0) return game;
    // The game is this process's child and stays unreaped while this process lives, so its pid
    // cannot be taken by another process before the pidfd and the start time are read.
    game.pidfd = ::pidfd_open(pid, 0);
    auto stat = game.pidfd >= 0 ? ReadProcessStat(pid) : std::nullopt;
    if (!stat) {
        // A game nobody can watch is not left running as if it had not started.
        game.report.error = game.pidfd >= 0 ? ESRCH : errno;
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        if (game.pidfd >= 0) ::close(game.pidfd);
        game.pidfd = -1;
        return game;
    }
    game.report.pid = pid;
    game.report.startTicks = stat->startTicks;
    return game;
}

void SendReport(const Report& report, int pidfd) {
    iovec data{const_cast<Report*>(&report), sizeof report};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    if (pidfd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &pidfd, sizeof(int));
    }
    // A launcher gone meanwhile changes nothing: the game is kept and noted all the same.
    while (::sendmsg(kReportDescriptor, &message, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

}  // namespace
}  // namespace tovi::platform::keeper

int main(int argc, char* argv[]) {
    using namespace tovi::platform::keeper;
    if (argc <= kProgramArgument) return 2;
    StartedGame game = StartGame(argv);
    SendReport(game.report, game.pidfd);
    if (game.report.error != 0) return 1;
    // Should the fork fail, the game runs all the same; only its end goes unnoted.
    if (::fork() != 0) ::_exit(0);
    ::close(kReportDescriptor);
    ::setsid();
    LetGoOfTheLauncher();
    tovi::platform::ProcessIdentity identity;
    identity.pid = game.report.pid;
    identity.startTicks = game.report.startTicks;
    NoteTheEnd(identity, game.pidfd, argv[kNoteArgument]);
    return 0;
}
