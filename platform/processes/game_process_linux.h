#pragma once
// The Linux side of a play: the pidfd of the process whose end is the play's (its keeper), what
// tells that the play goes on past its program, and the identities.

#include <utility>

#include "platform/core/unique_fd.h"
#include "processes.h"

namespace tovi::platform {

// How a play tells that it goes on past its program.
enum class GoingOnSign {
    KeeperWord,  // the keeper's socket: it sends a byte then (a play this launcher started)
    ProgramEnd,  // the program's pidfd turns readable (a play taken up while its program runs)
    Already,     // the program had ended before the play was taken up
    Never,       // the program is the play (a play an earlier build started)
};

class PidfdPlay final : public GameProcess {
public:
    PidfdPlay(UniqueFd end, ProcessIdentity endIdentity, UniqueFd sign, GoingOnSign kind,
              ProcessIdentity programIdentity)
        : end_(std::move(end)),
          endIdentity_(std::move(endIdentity)),
          sign_(std::move(sign)),
          kind_(kind),
          programIdentity_(std::move(programIdentity)) {}
    // Reaps the keeper when it has ended and is this launcher's child; nothing else is done to
    // a process that still runs.
    ~PidfdPlay() override;
    PidfdPlay(const PidfdPlay&) = delete;
    PidfdPlay& operator=(const PidfdPlay&) = delete;

    int WaitHandle() const override { return end_.Get(); }
    bool HasEnded() const override;
    const ProcessIdentity& Identity() const override { return endIdentity_; }
    bool GoesOn() const override;
    int GoesOnHandle() const override;
    const ProcessIdentity& ProgramIdentity() const override { return programIdentity_; }

private:
    UniqueFd end_;
    ProcessIdentity endIdentity_;
    UniqueFd sign_;
    GoingOnSign kind_;
    ProcessIdentity programIdentity_;
    // What the keeper's socket has said: its byte, or its end without a word.
    mutable bool told_ = false;
    mutable bool silent_ = false;
};

}  // namespace tovi::platform
