/*
 * Builds the command that starts a Windows program under Wine, or the status that tells why there
 * is none. The overload that takes text first resolves it to a program within the prefix and
 * passes a found one to the other overload, which plans the start and copies the plan into the
 * result. Both work out the prefix from the environment joined with the game's own settings, so a
 * program is looked up in the same prefix it is started in.
 */
#include "wine_command.h"

#include "platform/core/ascii.h"
#include "platform/core/command_line.h"
#include "platform/core/cp932.h"
#include "wine_install.h"
#include "wine_prefix.h"
#include "wine_program.h"
#include "wine_start.h"

namespace tovi::platform {
namespace {

// The drive letter of the text's program part when it is written as a Windows path.
char DriveLetterOf(const std::string& cp932Text) {
    // Text that does not decode becomes empty and so yields 0, like text that is not a Windows
    // path.
    auto text = Cp932ToUtf8(cp932Text).value_or("");
    std::size_t begin = text.find_first_not_of(" \t\"");
    // The test for npos must come first, as substr throws when it starts past the end. Skipping
    // blanks and an opening quote lets a quoted path be parsed from its drive letter.
    auto windows = begin == std::string::npos ? std::nullopt : ParseWindowsPath(text.substr(begin));
    return windows ? AsciiUpper(windows->drive) : 0;
}

}  // namespace

WineCommand WineCommandFor(FileSystem& files, const std::string& cp932Text,
                           const std::string& programFolder, const Environment& environment,
                           const EnvironmentSettings& own) {
    using Status = WineCommand::Status;
    WineCommand out;
    auto prefix = WinePrefix(environment.With(own));
    out.prefix = prefix;
    WineResolution found = ResolveWindowsProgram(files, cp932Text, prefix, programFolder);
    switch (found.status) {
        case WineProgramStatus::NotWindows:
            // The status keeps its default here; only the prefix has been filled in.
            return out;
        case WineProgramStatus::NoDriveLink:
            out.status = Status::NoDriveLink;
            out.driveLetter = DriveLetterOf(cp932Text);
            return out;
        case WineProgramStatus::LeavesDrive:
            out.status = Status::LeavesDrive;
            return out;
        case WineProgramStatus::Missing:
            out.status = Status::Missing;
            return out;
        case WineProgramStatus::Found:
            break;
    }
    // The result so far is dropped: the other overload fills in a new one, prefix included.
    return WineCommandFor(found.program, environment, own);
}

WineCommand WineCommandFor(const WineProgram& program, const Environment& environment,
                           const EnvironmentSettings& own) {
    using Status = WineCommand::Status;
    WineCommand out;
    // Set before the plan is made, so the file and the prefix are filled in also when no suitable
    // Wine is found.
    out.file = program.path;
    auto prefix = WinePrefix(environment.With(own));
    out.prefix = prefix;
    // `wine` is found on the launcher's PATH, whatever the game's own PATH says.
    WineStartPlan plan = PlanWineStart(FindWine(environment), program, environment, prefix, own);
    switch (plan.status) {
        case WineStartStatus::NoWine:
            out.status = Status::NoWine;
            return out;
        case WineStartStatus::NoWine32:
            out.status = Status::NoWine32;
            return out;
        case WineStartStatus::NoWine64:
            out.status = Status::NoWine64;
            return out;
        case WineStartStatus::Ready:
            break;
    }
    const auto& argv = plan.start.argv;
    out.status = Status::Ready;
    // The first word of a ready plan is the program to run and the others are its arguments, so
    // argv must not be empty here.
    out.command.program = argv.front();
    out.command.arguments.assign(argv.begin() + 1, argv.end());
    out.command.folder = plan.start.folder;
    out.environment = plan.start.environment;
    return out;
}

}  // namespace tovi::platform
