#pragma once
// Starting games. A game runs in its own session, in its own folder, never through a shell, and
// is never a child the launcher has to reap: it is started by a small keeper process that stays
// beside it, so a game nobody waits for leaves no zombie and keeps running after the launcher,
// and its end is noted even when the launcher is gone by then.

#include <memory>
#include <optional>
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

// Why a program text gives nothing to start.
enum class StartProblem {
    None,
    NoProgram,          // no program is found (or it has no folder part)
    NoWine,             // a Windows program, and Wine is not installed
    NoWine32,           // a 32-bit (or 16-bit) Windows program, and no 32-bit Wine
    NoWine64,           // a 64-bit Windows program, and no 64-bit Wine
    NoDriveLink,        // a Windows path whose drive letter has no link in the Wine prefix
    LeavesDrive,        // a Windows path whose ".." climbs above its drive
    WindowsFileMissing  // a Windows path whose file is not there
};

// What a program text names: the command line to start, or why there is none.
struct ProgramResolution {
    std::optional<CommandLine> command;
    StartProblem problem = StartProblem::NoProgram;
    bool windows = false;  // a Windows program, started through Wine
    char driveLetter = 0;  // the letter of a Windows path, for NoDriveLink
    // What the start sets on top of the launcher's environment for it (Wine's variables).
    std::vector<EnvironmentVariable> environment;
    static ProgramResolution Starts(CommandLine command) {
        ProgramResolution r;
        r.command = std::move(command);
        r.problem = StartProblem::None;
        return r;
    }
    static ProgramResolution Fails(StartProblem problem, bool windows, char driveLetter = 0) {
        ProgramResolution r;
        r.problem = problem;
        r.windows = windows;
        r.driveLetter = driveLetter;
        return r;
    }
    // True when the program's file is there, though it cannot start now (Wine missing).
    bool ProgramExists() const {
        return command || problem == StartProblem::NoWine || problem == StartProblem::NoWine32 ||
               problem == StartProblem::NoWine64;
    }
};

class Processes {
public:
    virtual ~Processes() = default;
    // The stored program text (CP932) as a command line in the file system's form: the program
    // and its folder made absolute against the current folder. A Windows program (a Windows
    // path, or a file that holds a Windows program) is started through Wine: the command runs
    // `wine` with the program's Linux path and its arguments, in the program's folder.
    virtual ProgramResolution ResolveProgram(const std::string& cp932Text) = 0;
    // The command line alone; nullopt whatever the reason.
    std::optional<CommandLine> Resolve(const std::string& cp932Text) {
        return ResolveProgram(cp932Text).command;
    }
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
    ProgramResolution ResolveProgram(const std::string& cp932Text) override;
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
