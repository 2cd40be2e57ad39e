/*
 * Watches a play through descriptors: one turns readable at its end, another may tell that it goes
 * on past its program. PidfdPlay turns them into answers that do not wait, and PollProcessWait
 * sleeps in poll and asks again after each wake-up. What the keeper's socket has said is kept in
 * told_ and silent_, so it is asked no more once it has answered.
 */
#include "game_process_linux.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "readable.h"

namespace tovi::platform {
namespace {

// Blocks until one of the descriptors is readable (-1: none); false when the wait failed.
bool WaitForEither(int first, int second) {
    if (first < 0) return false;
    pollfd p[2] = {{first, POLLIN, 0}, {second, POLLIN, 0}};
    int r;
    do r = ::poll(p, second >= 0 ? 2 : 1, -1);
    while (r < 0 && errno == EINTR);
    // A hang-up or error on a descriptor counts as well, so callers ask the play itself
    // afterwards.
    return r > 0;
}

}  // namespace

PidfdPlay::~PidfdPlay() {
    // Not this launcher's child (a play taken up from the last run): the call merely fails.
    siginfo_t info{};
    if (end_.IsOpen() && HasEnded()) ::waitid(P_PIDFD, end_.Get(), &info, WEXITED | WNOHANG);
}

bool PidfdPlay::HasEnded() const { return IsReadable(end_.Get()); }

bool PidfdPlay::GoesOn() const {
    switch (kind_) {
        case GoingOnSign::Already:
            return true;
        case GoingOnSign::Never:
            return false;
        case GoingOnSign::ProgramEnd:
            return IsReadable(sign_.Get());
        case GoingOnSign::KeeperWord:
            break;
    }
    if (told_ || silent_ || !sign_.IsOpen()) return told_;
    char byte;
    // With nothing to read yet, recv gives -1 and both flags stay false, so the next call asks
    // again.
    ssize_t n = ::recv(sign_.Get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    told_ = n == 1;
    silent_ = n == 0;  // the keeper is ending without a word: the play ends with it
    return told_;
}

int PidfdPlay::GoesOnHandle() const {
    switch (kind_) {
        case GoingOnSign::Already:
        case GoingOnSign::Never:
            return -1;
        case GoingOnSign::ProgramEnd:
            return sign_.Get();
        case GoingOnSign::KeeperWord:
            break;
    }
    // Brings the flags up to date first. A peeked byte or a closed socket stays readable, so
    // handing out the socket after that would make each poll return at once.
    GoesOn();
    return told_ || silent_ ? -1 : sign_.Get();
}

bool PollProcessWait::WaitForExit(GameProcess& play) {
    return WaitForEither(play.WaitHandle(), -1) && play.HasEnded();
}

bool PollProcessWait::WaitForExitOrGoingOn(GameProcess& play) {
    // If the keeper's socket closes without a word, poll wakes, GoesOn sets silent_ and returns
    // false, and the next round waits on the play's end alone.
    while (!play.HasEnded() && !play.GoesOn())
        if (!WaitForEither(play.WaitHandle(), play.GoesOnHandle())) return false;
    return true;
}

void PollProcessWait::LetGo(std::unique_ptr<GameProcess> play, std::function<void()> ended) {
    if (!play) return;
    if (play->HasEnded()) {
        if (ended) ended();
        return;
    }
    if (play->WaitHandle() < 0) return;
    // With a callback this blocks the calling thread until the end; if the wait fails, the
    // callback is not called.
    if (ended) {
        if (WaitForExit(*play)) ended();
        return;
    }
    // The thread owns the play, whose destructor reaps the keeper once the wait is over.
    std::thread([kept = std::move(play)] { WaitForEither(kept->WaitHandle(), -1); }).detach();
}

}  // namespace tovi::platform
