#include "wine_processes.h"

#include <array>
#include <vector>

namespace tovi::platform::keeper {
namespace {

// Windows names are compared as Windows compares them: without regard to ASCII letter case.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <std::size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

std::string_view FileName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The arguments; the NULs Wine pads the rewritten list with end it.
std::vector<std::string_view> Arguments(std::string_view commandLine) {
    std::vector<std::string_view> arguments;
    while (!commandLine.empty()) {
        std::size_t end = commandLine.find('\0');
        if (end == std::string_view::npos) end = commandLine.size();
        arguments.push_back(commandLine.substr(0, end));
        commandLine.remove_prefix(end == commandLine.size() ? end : end + 1);
    }
    while (!arguments.empty() && arguments.back().empty()) arguments.pop_back();
    return arguments;
}

// What Wine runs for itself, by the program's name in the system folder and the arguments it
// gives it (kAny: whatever follows).
constexpr std::string_view kAny = "\x01";
struct WineCommand {
    std::string_view program;
    std::array<std::string_view, 2> arguments;  // empty ones end the list
};
constexpr WineCommand kWineCommands[] = {
    // wineboot starts the service manager; the prefix's boot itself is started by the first
    // process of a new server.
    {"services.exe", {}},
    {"wineboot.exe", {"--init"}},
    // The service manager runs drivers in winedevice.exe (older Wines name the driver after
    // it), and the services wine.inf registers by their image paths.
    {"winedevice.exe", {kAny}},
    {"svchost.exe", {"-k", kAny}},
    {"plugplay.exe", {}},
    {"rpcss.exe", {}},
    {"spoolsv.exe", {}},
    {"termsv.exe", {}},
    {"winmgmt.exe", {}},
    {"wuauserv.exe", {}},
    {"msiexec.exe", {"/V"}},
    // The desktop window's process, started for the first window of a desktop. A virtual
    // desktop a game asks for ("/desktop=name,800x600 game.exe") is the game's own.
    {"explorer.exe", {"/desktop"}},
};

bool InSystemFolder(std::string_view program, std::string_view& name) {
    constexpr std::array<std::string_view, 2> kFolders = {"C:\\windows\\system32\\",
                                                          "C:\\windows\\syswow64\\"};
    for (std::string_view folder : kFolders) {
        if (program.size() > folder.size() && SameName(program.substr(0, folder.size()), folder)) {
            name = program.substr(folder.size());
            return name.find('\\') == std::string_view::npos;
        }
    }
    return false;
}

bool Matches(const WineCommand& command, const std::vector<std::string_view>& arguments) {
    std::size_t i = 1;
    for (std::string_view wanted : command.arguments) {
        if (wanted.empty()) break;
        if (wanted == kAny) return true;
        if (i >= arguments.size() || !SameName(arguments[i], wanted)) return false;
        ++i;
    }
    return i == arguments.size();
}

}  // namespace

bool IsWinesOwnProcess(std::string_view executable, std::string_view commandLine) {
    constexpr std::string_view kDeleted = " (deleted)";
    if (executable.size() > kDeleted.size() &&
        executable.substr(executable.size() - kDeleted.size()) == kDeleted)
        executable.remove_suffix(kDeleted.size());
    std::string_view program = FileName(executable);
    constexpr std::array<std::string_view, 3> kServers = {"wineserver", "wineserver32",
                                                          "wineserver64"};
    if (OneOf(program, kServers)) return true;
    constexpr std::array<std::string_view, 4> kLoaders = {"wine", "wine64", "wine-preloader",
                                                          "wine64-preloader"};
    if (!OneOf(program, kLoaders)) return false;

    std::vector<std::string_view> arguments = Arguments(commandLine);
    std::string_view name;
    if (arguments.empty() || !InSystemFolder(arguments[0], name)) return false;
    for (const WineCommand& command : kWineCommands)
        if (SameName(name, command.program)) return Matches(command, arguments);
    return false;
}

}  // namespace tovi::platform::keeper
