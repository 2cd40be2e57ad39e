/*
 * Turns a stored program text into an absolute command line to start, or into the reason there is
 * none. Resolve cuts the game's own settings off the front and hands the rest to ResolveProgram,
 * which asks the Wine lookup first and searches for a native program only when that says the text
 * is not Windows. ResolutionOf carries Wine's answer over, and NoProgramIn works out what to tell
 * the user when the native search fails. Nothing is cached: each call looks at the files again, so
 * an answer holds only for the moment it was given.
 */
#include "program_resolver.h"

#include <cerrno>

#include "platform/core/cp932.h"
#include "platform/core/game_settings.h"
#include "platform/core/paths.h"
#include "platform/wine/pe_image.h"
#include "platform/wine/wine_command.h"
#include "platform/wine/wine_prefix.h"

namespace tovi::platform {
namespace {

// The system would read a path holding a NUL byte only up to it: another file.
bool NamesNoFile(const std::string& path) { return path.find('\0') != std::string::npos; }

// Every failure built through `fails` counts as Windows and keeps the prefix, so Resolve does not
// retry it as a native text.
ProgramResolution ResolutionOf(const WineCommand& wine) {
    auto fails = [&wine](StartProblem problem, char letter = 0) {
        ProgramResolution r = ProgramResolution::Fails(problem, true, letter);
        r.winePrefix = wine.prefix;
        return r;
    };
    // The program is there, only Wine cannot start it now.
    auto found = [&](StartProblem problem) {
        ProgramResolution r = fails(problem);
        // The three statuses that come through here are the ones ProgramExists() accepts, so
        // `file` is filled whenever a missing Wine is the only obstacle.
        r.file = wine.file;
        return r;
    };
    using Wine = WineCommand::Status;
    switch (wine.status) {
        case Wine::Ready: {
            ProgramResolution ready = ProgramResolution::Starts(wine.command, wine.file);
            ready.windows = true;
            ready.winePrefix = wine.prefix;
            for (auto& [name, value] : wine.environment) ready.environment.push_back({name, value});
            return ready;
        }
        case Wine::NoWine:
            return found(StartProblem::NoWine);
        case Wine::NoWine32:
            return found(StartProblem::NoWine32);
        case Wine::NoWine64:
            return found(StartProblem::NoWine64);
        case Wine::NoDriveLink:
            return fails(StartProblem::NoDriveLink, wine.driveLetter);
        case Wine::LeavesDrive:
            return fails(StartProblem::LeavesDrive);
        case Wine::Missing:
            return fails(StartProblem::WindowsFileMissing);
        case Wine::NotWindows:
            break;
    }
    // ResolveProgram keeps NotWindows for its native search, so this answer is left to
    // ResolveWindowsFile.
    return ProgramResolution::Fails(StartProblem::NoProgram, false);
}

// The game's own settings go first; what the start sets of the same name (Wine's variables,
// worked out from them) replaces them.
std::vector<EnvironmentVariable> Merged(const EnvironmentSettings& own,
                                        const std::vector<EnvironmentVariable>& start) {
    std::vector<EnvironmentVariable> merged;
    for (const auto& setting : own) {
        // The earlier entry goes before the new one is added, so each name stays once and the last
        // value wins: A=1, A=2 and WINEPREFIX=/p under a start's WINEPREFIX=/q give A=2 and
        // WINEPREFIX=/q. GameEnvironment writes out every extra it is given, so a name left twice
        // would reach the game twice.
        std::erase_if(merged,
                      [&](const EnvironmentVariable& v) { return v.name == setting.first; });
        merged.push_back({setting.first, setting.second});
    }
    for (const auto& variable : start) {
        std::erase_if(merged,
                      [&](const EnvironmentVariable& v) { return v.name == variable.name; });
        merged.push_back(variable);
    }
    return merged;
}

}  // namespace

// The file system is held by reference too and must outlive this. Trailing slashes are dropped
// down to one character: "/games//" becomes "/games", while "/" stays.
ProgramResolver::ProgramResolver(FileSystem& files, const Environment& environment,
                                 std::string programFolder)
    : files_(files), environment_(environment), programFolder_(std::move(programFolder)) {
    while (programFolder_.size() > 1 && programFolder_.back() == '/') programFolder_.pop_back();
}

std::optional<std::string> ProgramResolver::WinePrefix() const {
    // Qualified, since the bare name would find this method itself. It answers for the launcher's
    // environment; a game's own WINEPREFIX shows only in its resolution.
    return platform::WinePrefix(environment_);
}

std::string ProgramResolver::Absolute(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return path;
    // The root already ends in its slash, so "a.sh" gives "/a.sh" there and "/games/a.sh" under
    // "/games". The parts are only joined: "." and ".." stay as written.
    return programFolder_ + (programFolder_.ends_with('/') ? "" : "/") + path;
}

ProgramResolution ProgramResolver::Resolve(const std::string& cp932Text) const {
    GameSettings settings = ReadGameSettings(cp932Text, environment_);
    if (settings.variables.empty()) return ResolveProgram(cp932Text, {});
    ProgramResolution resolution =
        settings.readable ? ResolveProgram(cp932Text.substr(settings.programAt), settings.variables)
                          : ProgramResolution::Fails(StartProblem::NoProgram, false);
    // A program whose own name reads as a setting ("game=1.sh") is still found as it always was.
    if (resolution.problem == StartProblem::NoProgram && !resolution.windows) {
        // The whole text is tried with no settings at all, and its answer is taken even when it is
        // a failure, such as a missing Wine, as long as it names a program. Otherwise the first
        // failure stands.
        ProgramResolution whole = ResolveProgram(cp932Text, {});
        if (whole.problem != StartProblem::NoProgram) return whole;
    }
    resolution.environment = Merged(settings.variables, resolution.environment);
    return resolution;
}

ProgramResolution ProgramResolver::ResolveProgram(const std::string& cp932Text,
                                                  const EnvironmentSettings& own) const {
    // `own` goes into the lookup because a setting such as WINEPREFIX changes where the file is
    // found. The prefix is set on the native results below as well, for FreeDiscLetter.
    WineCommand wine = WineCommandFor(files_, cp932Text, programFolder_, environment_, own);
    if (wine.status != WineCommand::Status::NotWindows) return ResolutionOf(wine);
    // Converted once: the command line, its program and folder are in the file system's form
    // from here on, joined to the program folder as the system names it.
    auto text = Cp932ToUtf8(cp932Text);
    // The candidate is tested at its absolute path but stays in the command as written, which is
    // why the program is made absolute again after the split.
    auto isProgram = [this](const std::string& candidate) {
        std::string path = Absolute(candidate);
        return !NamesNoFile(path) && files_.CanExecute(path);
    };
    auto command = text ? SplitCommandLine(*text, isProgram) : std::nullopt;
    // A program named on Linux holds the JIS forms of the characters CP932 stores once.
    if (!command && text)
        if (std::string jis = WithJisForms(*text); jis != *text)
            command = SplitCommandLine(jis, isProgram);
    if (!command || NamesNoFile(command->program)) {
        ProgramResolution r = NoProgramIn(text.value_or(""));
        r.winePrefix = wine.prefix;
        return r;
    }
    command->program = Absolute(command->program);
    command->folder = FolderPart(command->program);
    // Copied before the call: once the command is moved into an argument, its program can no
    // longer be relied on.
    std::string file = command->program;
    ProgramResolution r = ProgramResolution::Starts(std::move(*command), std::move(file));
    r.winePrefix = wine.prefix;
    return r;
}

ProgramResolution ProgramResolver::NoProgramIn(const std::string& text) const {
    ProgramResolution r = ProgramResolution::Fails(StartProblem::NoProgram, false);
    auto names = [this](const std::string& candidate) {
        std::string path = Absolute(candidate);
        return !NamesNoFile(path) && files_.Kind(path) != FileKind::Missing;
    };
    // Looser than the search that failed: anything that exists counts, folders included. With
    // "/games/notes.txt" present but not executable, "notes.txt -x" means that file and gives
    // EACCES; if nothing exists, the second split accepts the first candidate and the reason is
    // ENOENT.
    auto meant = SplitCommandLine(text, names);
    if (!meant) meant = SplitCommandLine(text, [](const std::string&) { return true; });
    if (!meant || NamesNoFile(meant->program)) return r;
    r.meant = Absolute(meant->program);
    switch (files_.Kind(r.meant)) {
        case FileKind::Missing:
            r.error = ENOENT;
            break;
        case FileKind::WritableFolder:
        case FileKind::ReadOnlyFolder:
            r.error = EISDIR;
            break;
        case FileKind::File:
        case FileKind::Other:
            r.error = EACCES;
            break;
    }
    return r;
}

ProgramResolution ProgramResolver::ResolveWindowsFile(const std::string& path,
                                                      const std::vector<std::string>& arguments,
                                                      const std::string& folder) const {
    auto bytes = files_.OpenBytes(path);
    auto image = bytes ? ReadPeImage(*bytes) : std::nullopt;
    // A file that cannot be opened or read as a Windows image is passed on as Machine::Other,
    // leaving the verdict to WineCommandFor. Only the launcher's environment applies here, as no
    // game's settings are involved.
    WineProgram program{path, arguments, image ? image->machine : Machine::Other};
    ProgramResolution resolution = ResolutionOf(WineCommandFor(program, environment_));
    // A failure has no command to put the folder in.
    if (resolution.command) resolution.command->folder = folder;
    return resolution;
}

char ProgramResolver::FreeDiscLetter(const std::string& cp932Text) const {
    // Only the prefix is used, so a game whose program is missing can still be given a letter.
    return FirstUnusedDriveLetter(files_, Resolve(cp932Text).winePrefix);
}

}  // namespace tovi::platform
