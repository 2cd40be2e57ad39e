#pragma once
// Starting games. A game runs in its own session, in its own folder, never through a shell, and
// is never a child the launcher has to reap: it is started through a helper process that exits
// at once, so a game nobody waits for leaves no zombie and keeps running after the launcher.

#include <memory>
#include <optional>
#include <string>

#include "command_line.h"

namespace tovi::platform {

// A started game, watched through a descriptor that turns readable once the game has ended.
class GameProcess {
public:
    virtual ~GameProcess() = default;
    // -1 when the game cannot be watched.
    virtual int WaitHandle() const = 0;
    // True once the game has ended; never blocks.
    virtual bool HasEnded() const = 0;
};

class Processes {
public:
    virtual ~Processes() = default;
    // The stored program text (CP932) as a command line: the program and its folder made
    // absolute against the current folder. nullopt when no program is found or the program has
    // no folder part.
    virtual std::optional<CommandLine> Resolve(const std::string& cp932Text) = 0;
    // Starts the program in its folder with the launcher's environment and no descriptors but
    // the standard three; null when it cannot be started.
    virtual std::unique_ptr<GameProcess> Start(const CommandLine& command) = 0;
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
    std::optional<CommandLine> Resolve(const std::string& cp932Text) override;
    std::unique_ptr<GameProcess> Start(const CommandLine& command) override;
};

// Blocks in poll() on the game alone: for tools and tests without a window.
class PollProcessWait final : public ProcessWait {
public:
    bool WaitForExit(GameProcess& process) override;
};

}  // namespace tovi::platform
