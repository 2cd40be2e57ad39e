#include "wine_program.h"

#include "path_lookup.h"
#include "platform/core/command_line.h"
#include "platform/core/cp932.h"
#include "wine_prefix.h"

namespace tovi::platform {
namespace {

bool StartsWithWindowsPath(std::string_view text) {
    auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return false;
    text.remove_prefix(begin);
    if (text.front() == '"') text.remove_prefix(1);
    return ParseWindowsPath(text).has_value();
}

// A NUL ends a path where the system reads it, so a text holding one would name another file:
// it names none.
bool NamesNoFile(const std::string& path) { return path.find('\0') != std::string::npos; }

Machine MachineOf(FileSystem& files, const std::string& path) {
    auto bytes = files.OpenBytes(path);
    auto image = bytes ? ReadPeImage(*bytes) : std::nullopt;
    return image ? image->machine : Machine::Other;
}

WineProgramStatus StatusOf(TranslateStatus status) {
    switch (status) {
        case TranslateStatus::NoDriveLink:
            return WineProgramStatus::NoDriveLink;
        case TranslateStatus::LeavesDrive:
            return WineProgramStatus::LeavesDrive;
        default:
            return WineProgramStatus::Missing;
    }
}

// The program file a Windows path names, or why there is none.
Translation ProgramFile(FileSystem& files, const std::optional<std::string>& prefix,
                        const std::string& windows) {
    auto found = ToLinuxPath(files, prefix, windows);
    if (found.status == TranslateStatus::Found && files.Kind(found.path) != FileKind::File)
        return {TranslateStatus::Missing, {}};
    return found;
}

WineResolution Found(FileSystem& files, std::string path, std::vector<std::string> arguments) {
    Machine machine = MachineOf(files, path);
    return {WineProgramStatus::Found, {std::move(path), std::move(arguments), machine}};
}

WineResolution ResolveWindowsPath(FileSystem& files, std::string_view text,
                                  const std::optional<std::string>& prefix) {
    // When no prefix names a file, the first (the program as most likely meant) tells why.
    std::optional<TranslateStatus> firstFailure;
    auto isProgram = [&](const std::string& candidate) {
        auto file = ProgramFile(files, prefix, candidate);
        if (file.status == TranslateStatus::Found) return true;
        if (!firstFailure) firstFailure = file.status;
        return false;
    };
    auto command = SplitCommandLine(text, isProgram);
    // A quoted program is taken as it stands, without asking the predicate.
    auto file = command ? ProgramFile(files, prefix, command->program)
                        : Translation{firstFailure.value_or(TranslateStatus::Missing), {}};
    if (file.status != TranslateStatus::Found) return {StatusOf(file.status), {}};
    return Found(files, file.path, command->arguments);
}

WineResolution ResolveProgramFile(FileSystem& files, std::string_view text,
                                  const std::string& programFolder) {
    // A name of its own, without a folder: what Windows would find in the program folder
    // whatever its case. A native program is left to the native start, which matches exactly.
    auto fileOf = [&](const std::string& candidate) -> std::optional<std::string> {
        if (candidate.front() == '/') return candidate;
        std::string exact = programFolder + (programFolder.ends_with('/') ? "" : "/") + candidate;
        if (files.Kind(exact) != FileKind::Missing ||
            candidate.find_first_of("/\\") != std::string::npos)
            return exact;
        PathLookup found = FindPathIgnoringCase(files, programFolder, candidate);
        if (found.status == LookupStatus::Found && IsWindowsProgramFile(files, found.path))
            return found.path;
        return exact;
    };
    // The shortest prefix that is a Windows program or a native one wins; a native one is left
    // to the native start.
    auto isProgram = [&](const std::string& candidate) {
        const std::string path = *fileOf(candidate);
        return !NamesNoFile(path) && (IsWindowsProgramFile(files, path) || files.CanExecute(path));
    };
    auto command = SplitCommandLine(text, isProgram);
    if (!command || command->program.empty()) return {};
    const std::string path = *fileOf(command->program);
    if (!IsWindowsProgramFile(files, path)) return {};
    return Found(files, path, command->arguments);
}

}  // namespace

bool IsWindowsProgramFile(FileSystem& files, const std::string& path) {
    if (NamesNoFile(path)) return false;
    auto bytes = files.OpenBytes(path);
    return bytes && ReadPeImage(*bytes).has_value();
}

bool IsWindowsProgramFile(const std::string& path) {
    LinuxFileSystem files;
    return IsWindowsProgramFile(files, path);
}

WineResolution ResolveWindowsProgram(FileSystem& files, const std::string& cp932Text,
                                     const std::optional<std::string>& prefix,
                                     const std::string& programFolder) {
    auto text = Cp932ToUtf8(cp932Text);
    if (!text) return {};
    if (StartsWithWindowsPath(*text)) return ResolveWindowsPath(files, *text, prefix);
    return ResolveProgramFile(files, *text, programFolder);
}

WineResolution ResolveWindowsProgram(const std::string& cp932Text,
                                     const std::optional<std::string>& prefix,
                                     const std::string& programFolder) {
    LinuxFileSystem files;
    return ResolveWindowsProgram(files, cp932Text, prefix, programFolder);
}

}  // namespace tovi::platform
