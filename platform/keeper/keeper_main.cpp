// The keeper: waits for the launcher's request, starts one game and follows the play's
// processes until they have all ended.
//
// The launcher spawns this program ahead of a play, in a session of its own. It makes itself a
// child subreaper and waits for the request; once it comes, it starts the game as its child, so
// the game and every process the game starts, whatever they do to detach themselves, end up as
// its children once their parents end. It reports the game to the launcher, lets go of
// everything the launcher gave it, reaps the play's processes as they end and, once none of the
// play's own is left (Wine's server and services do not count), notes the end in the launcher's
// play journal and ends: the launcher, whose child it stays, sees the play end when it ends, and
// a launcher gone meanwhile finds the end noted. A launcher gone before its request ends the
// keeper at once. No fork: the game is the first thing the keeper starts, and nothing is ever
// signalled.

#include <errno.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "end_note.h"
#include "keeper_protocol.h"
#include "platform/keeper_common/keeper_request.h"
#include "platform/keeper_common/process_stat_linux.h"
#include "platform/keeper_common/spawn_settings_linux.h"
#include "play_tree.h"

namespace tovi::platform::keeper {
namespace {

// Only the standard descriptors and the launcher's socket are the keeper's: anything else that
// reached it, inherited without close-on-exec from whoever started the launcher, would be held
// open for the whole play.
void CloseStrayDescriptors() { ::close_range(kRequestDescriptor + 1, ~0U, 0); }

bool ReceiveAll(void* bytes, std::size_t size) {
    auto* at = static_cast<char*>(bytes);
    while (size > 0) {
        ssize_t n = ::recv(kRequestDescriptor, at, size, MSG_WAITALL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // the launcher's end is closed
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The launcher's request; nullopt once its end of the socket is closed without a whole one.
std::optional<KeeperRequest> ReceiveRequest() {
    KeeperRequestHead head;
    if (!ReceiveAll(&head, sizeof head) || head.bytes > kMostRequestBytes) return std::nullopt;
    std::string strings(head.bytes, '\0');
    if (!ReceiveAll(strings.data(), strings.size())) return std::nullopt;
    return DecodeKeeperRequest(head, strings);
}

// NULL-ended pointers to the strings, as exec takes them.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The game as it has always been started: its own session, default signals, an empty mask, its
// folder as current folder, nothing but the standard three descriptors, never through a shell.
Report StartGame(KeeperRequest& request) {
    Report report;
    SpawnSettings settings;
    if (!(settings.NewSession() && settings.WorkIn(request.folder.c_str()) &&
          settings.CloseFrom(kRequestDescriptor))) {
        report.error = EINVAL;
        return report;
    }
    std::vector<char*> argv = Pointers(request.arguments);
    std::vector<char*> envp = Pointers(request.environment);
    pid_t pid = 0;
    report.error = settings.Spawn(pid, argv[0], argv.data(), envp.data());
    if (report.error != 0) return report;
    report.gamePid = pid;
    // The game stays this process's child, unreaped until it has ended, so its pid cannot be
    // taken by another process before its start time is read.
    if (auto stat = ReadProcessStat(pid)) report.gameStartTicks = stat->startTicks;
    return report;
}

void Send(const void* bytes, std::size_t size) {
    // A launcher gone meanwhile changes nothing: the play is followed and noted all the same.
    while (::send(kRequestDescriptor, bytes, size, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

}  // namespace
}  // namespace tovi::platform::keeper

int main() {
    using namespace tovi::platform::keeper;
    CloseStrayDescriptors();
    // Should the kernel refuse, orphans of the play go to init and the play ends with the
    // processes left below the keeper.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    auto request = ReceiveRequest();
    if (!request) return 0;
    Report report = StartGame(*request);
    // The launcher waits for this; it knows the keeper's own start time already.
    Send(&report, sizeof report);
    if (report.error != 0) return 1;
    LetGoOfTheLauncher();
    tovi::platform::ProcessIdentity self;
    self.pid = ::getpid();
    if (auto stat = tovi::platform::ReadProcessStat(self.pid)) self.startTicks = stat->startTicks;
    EndClocks end = FollowThePlay(report.gamePid, [] { Send(&kGoesOn, 1); });
    NoteTheEnd(self, end, request->notePath.c_str());
    return 0;
}
