#pragma once
// What a game's program text names on this machine, found the one way that the play,
// registration's check, install support and the game's icon all use. A program part written
// without a folder, or relative to one, is looked up in the program folder, never on PATH and
// never in the launcher's current folder. A Windows program (a Windows path, or a file that
// holds a Windows program) is found through the Wine prefix of the environment given, with
// letter case ignored as Windows ignores it; a native program's name is matched exactly. A text
// may begin with the game's own environment settings (game_settings.h): the program is looked up
// and started under them.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/core/environment.h"
#include "platform/core/file_system.h"
#include "processes.h"

namespace tovi::platform {

// Why a program text gives nothing to start.
enum class StartProblem {
    None,
    NoProgram,          // no program is found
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
    // The program's own file, absolute (for a Windows program its Linux path, not `wine`);
    // empty when it was not found.
    std::string file;
    // What the start sets on top of the launcher's environment for it: the game's own settings
    // (game_settings.h) and Wine's variables.
    std::vector<EnvironmentVariable> environment;
    // The Wine prefix the game's Windows path, icon and drive links are found in (the game's own
    // WINEPREFIX first); nullopt when there is none.
    std::optional<std::string> winePrefix;
    // For NoProgram, what the user is told: the program the text most likely means (the first
    // part that names anything, else its first word), absolute, and the system's reason it
    // cannot start (ENOENT, EISDIR, EACCES); empty and 0 when the text names nothing at all.
    std::string meant;
    int error = 0;

    static ProgramResolution Starts(CommandLine command, std::string file) {
        ProgramResolution r;
        r.command = std::move(command);
        r.problem = StartProblem::None;
        r.file = std::move(file);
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

class ProgramResolver {
public:
    // `environment`: the launcher's, for the Wine prefix and for `wine` on its PATH, kept by
    // the caller for as long as this lives; `programFolder`: absolute, in the file system's
    // form.
    ProgramResolver(FileSystem& files, const Environment& environment, std::string programFolder);

    // The stored program text (CP932) as a command line in the file system's form: the program
    // and its folder absolute. A Windows program's command runs `wine` with the program's Linux
    // path and its arguments, in the program's folder.
    ProgramResolution Resolve(const std::string& cp932Text) const;

    // A Windows program already found (an installer on a disc) as the command that starts it
    // through Wine, in `folder`; or why it cannot start (NoWine, NoWine32, NoWine64).
    ProgramResolution ResolveWindowsFile(const std::string& path,
                                         const std::vector<std::string>& arguments,
                                         const std::string& folder) const;

    // The drive letter a disc image of the game of that program text is best given: the first
    // from D that the game's Wine prefix has no drive for.
    char FreeDiscLetter(const std::string& cp932Text) const;

    // The Wine prefix of the environment, nullopt when there is none.
    std::optional<std::string> WinePrefix() const;
    const Environment& Env() const { return environment_; }
    FileSystem& Files() const { return files_; }
    const std::string& ProgramFolder() const { return programFolder_; }
    // `path` made absolute against the program folder.
    std::string Absolute(const std::string& path) const;

private:
    // The program text without the game's own settings, `own`, which it is resolved under.
    ProgramResolution ResolveProgram(const std::string& cp932Text,
                                     const EnvironmentSettings& own) const;
    // The failure of a native program text (UTF-8) that names no program.
    ProgramResolution NoProgramIn(const std::string& text) const;

    FileSystem& files_;
    const Environment& environment_;
    std::string programFolder_;  // without a trailing '/', "/" for the root
};

}  // namespace tovi::platform
