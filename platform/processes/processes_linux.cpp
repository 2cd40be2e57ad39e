#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include "game_process_linux.h"
#include "keeper_start_linux.h"
#include "platform/core/paths.h"
#include "platform/core/program_path.h"
#include "platform/keeper/keeper_protocol.h"
#include "platform/keeper_common/process_stat_linux.h"
#include "processes.h"

extern "C" {
#include <sys/pidfd.h>
}

extern char** environ;

namespace tovi::platform {
namespace {

// The current folder in the file system's form; empty when it cannot be read.
std::string CurrentFolder() {
    std::vector<char> buf(4096);
    return ::getcwd(buf.data(), buf.size()) ? std::string(buf.data()) : std::string();
}

bool IsVariableName(std::string_view name) {
    return !name.empty() && name.find('=') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// The launcher's environment with `extras` set on top, as "name=value" entries; nullopt when
// an extra cannot be a variable.
std::optional<std::vector<std::string>> GameEnvironment(
    const std::vector<EnvironmentVariable>& extras) {
    std::vector<std::string> entries;
    for (const auto& v : extras) {
        if (!IsVariableName(v.name) || v.value.find('\0') != std::string::npos) return std::nullopt;
        entries.push_back(v.name + "=" + v.value);
    }
    for (char** e = environ; *e; ++e) {
        std::string_view entry(*e);
        std::string_view name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& v : extras) replaced = replaced || v.name == name;
        if (!replaced) entries.emplace_back(entry);
    }
    return entries;
}

}  // namespace

LinuxProcesses::LinuxProcesses() : LinuxProcesses(FolderPart(ExecutablePath()) + "/tovi-keeper") {}

LinuxProcesses::LinuxProcesses(std::string keeperPath)
    : keeper_(std::move(keeperPath)), bootId_(ReadBootId()) {}

std::unique_ptr<GameProcess> LinuxProcesses::Start(const CommandLine& command,
                                                   const StartOptions& options) {
    if (command.program.empty() || command.folder.empty()) return nullptr;
    std::string note = options.notePath;
    if (!note.empty() && note.front() != '/') {
        // The keeper works from "/": it is handed the note's full path.
        std::string here = CurrentFolder();
        if (here.empty()) return nullptr;
        note = here + "/" + note;
    }
    std::vector<std::string> arguments(keeper::kProgramArgument - 1);
    arguments[keeper::kNoteArgument - 1] = note;
    arguments[keeper::kFolderArgument - 1] = command.folder;
    arguments.push_back(command.program);
    arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());

    const std::vector<EnvironmentVariable>& variables = options.environment;
    std::optional<KeptGame> kept;
    int error = 0;
    if (variables.empty()) {
        kept = StartThroughKeeper(keeper_, arguments, environ, error);
    } else {
        auto entries = GameEnvironment(variables);
        if (!entries) return nullptr;
        std::vector<char*> envp;
        for (auto& e : *entries) envp.push_back(e.data());
        envp.push_back(nullptr);
        kept = StartThroughKeeper(keeper_, arguments, envp.data(), error);
    }
    if (!kept) {
        if (options.failure) *options.failure = error;
        return nullptr;
    }
    if (kept->keeperStartTicks == 0) {
        // The keeper could not read its own start: the launcher's look at its child will do.
        if (auto stat = ReadProcessStat(kept->keeperPid)) kept->keeperStartTicks = stat->startTicks;
    }
    ProcessIdentity program{kept->gamePid, kept->gameStartTicks, bootId_};
    if (kept->gameStartTicks == 0) program = ProcessIdentity{};
    return std::make_unique<PidfdPlay>(
        std::move(kept->keeperPidfd),
        ProcessIdentity{kept->keeperPid, kept->keeperStartTicks, bootId_}, std::move(kept->socket),
        GoingOnSign::KeeperWord, std::move(program));
}

bool LinuxProcesses::IsRunning(const ProcessIdentity& identity) {
    if (identity.bootId.empty() || identity.bootId != bootId_) return false;
    auto stat = ReadProcessStat(identity.pid);
    return stat && !stat->HasEnded() && stat->startTicks == identity.startTicks;
}

bool LinuxProcesses::IsOwnKeeper(const ProcessIdentity& identity) {
    struct stat running {};
    struct stat ours {};
    std::string exe = "/proc/" + std::to_string(identity.pid) + "/exe";
    return identity.pid > 0 && ::stat(exe.c_str(), &running) == 0 &&
           ::stat(keeper_.c_str(), &ours) == 0 && running.st_dev == ours.st_dev &&
           running.st_ino == ours.st_ino && IsRunning(identity);
}

int LinuxProcesses::OpenRunning(const ProcessIdentity& identity) {
    if (!IsRunning(identity)) return -1;
    int pidfd = ::pidfd_open(identity.pid, 0);
    if (pidfd < 0) return -1;
    // The pid may have been taken by another process between the look and the open: only a
    // pidfd opened while the identity still holds watches the process.
    if (!IsRunning(identity)) {
        ::close(pidfd);
        return -1;
    }
    return pidfd;
}

std::unique_ptr<GameProcess> LinuxProcesses::WatchPlay(const ProcessIdentity& keeper,
                                                       const ProcessIdentity& program) {
    UniqueFd end(OpenRunning(keeper));
    // Checked once the pidfd holds the keeper: a process of that identity is this keeper.
    if (!end.IsOpen() || !IsOwnKeeper(keeper)) return nullptr;
    // The play goes on past its program once the program has ended: it may have already, and
    // a program not known is taken for ended.
    UniqueFd started(program.pid > 0 ? OpenRunning(program) : -1);
    GoingOnSign sign = started.IsOpen() ? GoingOnSign::ProgramEnd : GoingOnSign::Already;
    return std::make_unique<PidfdPlay>(std::move(end), keeper, std::move(started), sign, program);
}

std::unique_ptr<GameProcess> LinuxProcesses::Watch(const ProcessIdentity& identity) {
    UniqueFd end(OpenRunning(identity));
    if (!end.IsOpen()) return nullptr;
    // The one process is the play and its program alike.
    return std::make_unique<PidfdPlay>(std::move(end), identity, UniqueFd(), GoingOnSign::Never,
                                       identity);
}

}  // namespace tovi::platform
