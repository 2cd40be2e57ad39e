#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include "game_process_linux.h"
#include "keeper_start_linux.h"
#include "platform/core/paths.h"
#include "platform/core/program_path.h"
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

// A path taken from the current folder made whole: the keeper works from "/".
std::optional<std::string> Absolute(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    std::string here = CurrentFolder();
    if (here.empty()) return std::nullopt;
    return here + "/" + path;
}

}  // namespace

LinuxProcesses::LinuxProcesses() : LinuxProcesses(FolderPart(ExecutablePath()) + "/tovi-keeper") {}

LinuxProcesses::LinuxProcesses(std::string keeperPath)
    : keeper_(std::move(keeperPath)), bootId_(ReadBootId()) {}

LinuxProcesses::~LinuxProcesses() = default;

void LinuxProcesses::StartKeeperAhead() {
    if (ahead_ && ahead_->Waits()) return;
    int error = 0;
    ahead_ = WaitingKeeper::Start(keeper_, error);
}

std::unique_ptr<WaitingKeeper> LinuxProcesses::TakeKeeper(int& error) {
    error = 0;
    // One that has ended meanwhile (killed) is reaped as it goes.
    std::unique_ptr<WaitingKeeper> keeper = std::move(ahead_);
    if (keeper && keeper->Waits()) return keeper;
    keeper.reset();
    return WaitingKeeper::Start(keeper_, error);
}

std::unique_ptr<GameProcess> LinuxProcesses::Start(const CommandLine& command,
                                                   const StartOptions& options) {
    if (command.program.empty() || command.folder.empty()) return nullptr;
    KeeperRequest request;
    auto note = Absolute(options.notePath);
    auto folder = Absolute(command.folder);
    auto environment = GameEnvironment(options.environment);
    if (!note || !folder || !environment) return nullptr;
    request.notePath = std::move(*note);
    request.folder = std::move(*folder);
    request.arguments.push_back(command.program);
    request.arguments.insert(request.arguments.end(), command.arguments.begin(),
                             command.arguments.end());
    request.environment = std::move(*environment);

    int error = 0;
    std::unique_ptr<WaitingKeeper> keeper = TakeKeeper(error);
    std::optional<KeptGame> kept;
    if (keeper) {
        ProcessIdentity identity{keeper->Pid(), keeper->StartTicks(), bootId_};
        if (options.keeperKnown && !options.keeperKnown(identity)) request.notePath.clear();
        kept = keeper->StartGame(request, error);
    }
    if (!kept) {
        if (options.failure) *options.failure = error;
        return nullptr;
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
