#pragma once
// Starting games. A game runs in its own session, in its own folder, never through a shell. It
// is started by a small keeper process that stays its parent and a child subreaper, so every
// process the game starts, however it detaches itself, stays below the keeper: the play is the
// whole tree, and it ends when the last of its own processes has (Wine's server and services do
// not count). The keeper then notes the end, even when the launcher is gone by then, and ends.
// The launcher never ends or signals a game's process.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/keeper_common/process_identity.h"

namespace tovi::platform {

// A play's processes as the launcher watches them: the play as a whole, and whether it goes on
// past the program that was started.
class GameProcess {
public:
    virtual ~GameProcess() = default;
    // Readable once the play has ended; -1 when it cannot be watched.
    virtual int WaitHandle() const = 0;
    // True once the play has ended; never blocks.
    virtual bool HasEnded() const = 0;
    // The process whose end is the play's: its keeper (for a play an earlier build started, the
    // game itself).
    virtual const ProcessIdentity& Identity() const = 0;
    // True once the program started has ended while other processes of the play still run;
    // never blocks. The handle turns readable when that may have changed; -1 when nothing more
    // can be learnt of it.
    virtual bool GoesOn() const = 0;
    virtual int GoesOnHandle() const = 0;
    // The program started; pid 0 when it is not known.
    virtual const ProcessIdentity& ProgramIdentity() const = 0;
};

struct EnvironmentVariable {
    std::string name;
    std::string value;

    bool operator==(const EnvironmentVariable&) const = default;
};

// What a start may add to the command line, in the file system's form (UTF-8).
struct StartOptions {
    // Set on top of the launcher's environment, each replacing a variable of its name.
    std::vector<EnvironmentVariable> environment;
    // The file the play's end is appended to (see keeper_note.h), even after the launcher is
    // gone; empty for none. A relative path is taken from the current folder.
    std::string notePath;
    // Called with the keeper's identity once the keeper that will start the game is known, and
    // before the game is started, so that whatever must outlive the launcher (the journal) can
    // name it first; false: the note file is not named to it after all. None: not called.
    std::function<bool(const ProcessIdentity& keeper)> keeperKnown;
    // Where a start that fails leaves the system's error number, for the user to be told why;
    // 0 when no reason is known. None: not asked.
    int* failure = nullptr;
};

class Processes {
public:
    virtual ~Processes() = default;
    // Starts the keeper of the next start now, unless one waits already, so that the start
    // only hands it its request; called when the launcher is idle. Nothing is said when none
    // can be started: the start then tries again, and fails with its reason.
    virtual void StartKeeperAhead() {}
    // Starts the program in its folder with the launcher's environment and no descriptors but
    // the standard three; null when it cannot be started.
    std::unique_ptr<GameProcess> Start(const CommandLine& command) {
        return Start(command, StartOptions{});
    }
    // The same with the options' environment and end note. Null too when a variable's name is
    // empty or holds '=', or a name or value holds a NUL.
    virtual std::unique_ptr<GameProcess> Start(const CommandLine& command,
                                               const StartOptions& options) = 0;
    // True when the process of that identity runs now: the pid is there, has not ended, started
    // at that time and on this boot.
    virtual bool IsRunning(const ProcessIdentity& identity) = 0;
    // True when the process runs this program folder's own keeper (the same file).
    virtual bool IsOwnKeeper(const ProcessIdentity& identity) = 0;
    // Watches a play this launcher need not have started: its keeper of that identity, which
    // must run and be this program folder's own, and the program it started (pid 0: not known).
    // Null when the keeper does not run or is another program.
    virtual std::unique_ptr<GameProcess> WatchPlay(const ProcessIdentity& keeper,
                                                   const ProcessIdentity& program) = 0;
    // Watches one process of that identity as a whole play (a game an earlier build started,
    // whose keeper was no parent of it); null when it is not running.
    virtual std::unique_ptr<GameProcess> Watch(const ProcessIdentity& identity) = 0;
};

// Waiting for the end of a play. The window's form keeps the window live meanwhile.
class ProcessWait {
public:
    virtual ~ProcessWait() = default;
    // True once the play has ended; false when the wait failed.
    virtual bool WaitForExit(GameProcess& play) = 0;
    // True once the play has ended or goes on past its program, whichever is first; false when
    // the wait failed.
    virtual bool WaitForExitOrGoingOn(GameProcess& play) = 0;
    // A play nobody waits for any more (ended by the user, in manual mode or with processes
    // left behind): its keeper is reaped once it ends, so no zombie is left, and nothing of it
    // is ever ended.
    void LetGo(std::unique_ptr<GameProcess> play) { LetGo(std::move(play), {}); }
    // The same; `ended`, when given, runs once the play has ended (at once for one that has), on
    // the thread that let it go; not at all for a play that cannot be watched, nor once this
    // is gone.
    virtual void LetGo(std::unique_ptr<GameProcess> play, std::function<void()> ended) = 0;
};

class WaitingKeeper;

class LinuxProcesses final : public Processes {
public:
    // With the keeper "tovi-keeper" beside the running program.
    LinuxProcesses();
    // With the keeper at `keeperPath` (file system form).
    explicit LinuxProcesses(std::string keeperPath);
    // A keeper started ahead and never asked for a game ends, and is reaped.
    ~LinuxProcesses() override;

    void StartKeeperAhead() override;
    using Processes::Start;
    std::unique_ptr<GameProcess> Start(const CommandLine& command,
                                       const StartOptions& options) override;
    bool IsRunning(const ProcessIdentity& identity) override;
    bool IsOwnKeeper(const ProcessIdentity& identity) override;
    std::unique_ptr<GameProcess> WatchPlay(const ProcessIdentity& keeper,
                                           const ProcessIdentity& program) override;
    std::unique_ptr<GameProcess> Watch(const ProcessIdentity& identity) override;

private:
    // A pidfd of the process while its identity holds; -1 when it does not run.
    int OpenRunning(const ProcessIdentity& identity);
    // The keeper started ahead while it still waits, else one started now; null when none can
    // be started (*error: why).
    std::unique_ptr<WaitingKeeper> TakeKeeper(int& error);

    std::string keeper_;
    std::string bootId_;  // read once: it cannot change while the launcher runs
    std::unique_ptr<WaitingKeeper> ahead_;
};

// Blocks in poll() on the play alone: for tools and tests without a window. A play let go is
// reaped by a thread of its own that waits for its end; one whose end something follows is
// waited for there and then, since nothing else could run that on this thread meanwhile.
class PollProcessWait final : public ProcessWait {
public:
    bool WaitForExit(GameProcess& play) override;
    bool WaitForExitOrGoingOn(GameProcess& play) override;
    using ProcessWait::LetGo;
    void LetGo(std::unique_ptr<GameProcess> play, std::function<void()> ended) override;
};

}  // namespace tovi::platform
