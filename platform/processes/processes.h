#pragma once
// Starting games. A game runs in its own session, in its own folder, never through a shell, and
// is never a child the launcher has to reap: it is started by a small keeper process that stays
// beside it, so a game nobody waits for leaves no zombie and keeps running after the launcher,
// and its end is noted even when the launcher is gone by then.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/keeper_common/process_identity.h"

namespace tovi::platform {

// A game's process, watched through a descriptor that turns readable once the game has ended.
class GameProcess {
public:
    virtual ~GameProcess() = default;
    // -1 when the game cannot be watched.
    virtual int WaitHandle() const = 0;
    // True once the game has ended; never blocks.
    virtual bool HasEnded() const = 0;
    virtual const ProcessIdentity& Identity() const = 0;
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
    // The file the game's end is appended to (see keeper_note.h), even after the launcher is
    // gone; empty for none. A relative path is taken from the current folder.
    std::string notePath;
};

class Processes {
public:
    virtual ~Processes() = default;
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
    // Watches a process of that identity that this launcher need not have started; null when it
    // is not running.
    virtual std::unique_ptr<GameProcess> Watch(const ProcessIdentity& identity) = 0;
};

// Waiting for the end of a game. The window's form keeps the window live meanwhile.
class ProcessWait {
public:
    virtual ~ProcessWait() = default;
    // True once the game has ended; false when the wait failed.
    virtual bool WaitForExit(GameProcess& process) = 0;
};

class LinuxProcesses final : public Processes {
public:
    // With the keeper "tovi-keeper" beside the running program.
    LinuxProcesses();
    // With the keeper at `keeperPath` (file system form).
    explicit LinuxProcesses(std::string keeperPath);

    using Processes::Start;
    std::unique_ptr<GameProcess> Start(const CommandLine& command,
                                       const StartOptions& options) override;
    bool IsRunning(const ProcessIdentity& identity) override;
    std::unique_ptr<GameProcess> Watch(const ProcessIdentity& identity) override;

private:
    std::string keeper_;
    std::string bootId_;  // read once: it cannot change while the launcher runs
};

// Blocks in poll() on the game alone: for tools and tests without a window.
class PollProcessWait final : public ProcessWait {
public:
    bool WaitForExit(GameProcess& process) override;
};

}  // namespace tovi::platform
