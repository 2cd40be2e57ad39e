/*
 * Checks how a process is told to be Wine's own from two strings alone, the path of its executable
 * and its raw command line, so neither Wine nor a running process is needed. One table holds
 * processes that must be recognised, the other those that must not, several of which differ from a
 * recognised one in a single point such as the folder or an extra argument.
 */
#include "platform/keeper/wine_processes.h"

#include <gtest/gtest.h>

#include <string>

namespace tovi::platform::keeper {
namespace {

using namespace std::string_literals;

// A command line as /proc shows it: arguments ended by NULs, and after a rewrite by Wine, the
// rest of the old list padded with NULs.
std::string Line(std::initializer_list<std::string> arguments, int padding = 0) {
    std::string line;
    // Adding the character '\0' keeps the NUL, where a "\0" literal would add nothing. Line({"a",
    // "b"}, 2) gives six characters: a, NUL, b and three NULs.
    for (const auto& a : arguments) line += a + '\0';
    return line + std::string(static_cast<std::size_t>(padding), '\0');
}

// A Windows program under Wine has the loader as its executable, so for these rows the command
// line has to decide.
constexpr const char* kLoader = "/usr/lib/wine/wine64";

TEST(WinesOwnProcesses, TheServerAndWhatWineRunsForItselfAreTold) {
    struct Case {
        const char* what;
        std::string executable;
        std::string commandLine;
    };
    // As measured under Debian's Wine 8.0.
    const Case wines[] = {
        {"the server", "/usr/lib/wine/wineserver64", Line({"/usr/lib/wine/wineserver64", "-p0"})},
        {"the server of another build", "/opt/wine/bin/wineserver", Line({"wineserver"})},
        {"the service manager", kLoader, Line({"C:\\windows\\system32\\services.exe"}, 22)},
        {"a driver host", kLoader, Line({"C:\\windows\\system32\\winedevice.exe"}, 22)},
        {"plug and play", kLoader, Line({"C:\\windows\\system32\\plugplay.exe"}, 22)},
        {"a service group", kLoader,
         Line({"C:\\windows\\system32\\svchost.exe", "-k", "LocalServiceNetworkRestricted"}, 22)},
        {"RPC", kLoader, Line({"C:\\windows\\system32\\rpcss.exe"})},
        {"the desktop", kLoader, Line({"C:\\windows\\system32\\explorer.exe", "/desktop"}, 22)},
        {"the prefix's boot", kLoader, Line({"C:\\windows\\system32\\wineboot.exe", "--init"})},
        {"a 32-bit service", "/usr/lib/wine/wine-preloader",
         Line({"C:\\windows\\syswow64\\plugplay.exe"})},
        {"any letter case", kLoader, Line({"c:\\Windows\\System32\\SERVICES.EXE"})},
        {"a loader replaced meanwhile", "/usr/lib/wine/wine64 (deleted)",
         Line({"C:\\windows\\system32\\services.exe"})},
    };
    // Linux adds ` (deleted)` to the executable's link in /proc once the file is gone, as after an
    // update, and the loader must still be recognised then.
    for (const auto& c : wines)
        EXPECT_TRUE(IsWinesOwnProcess(c.executable, c.commandLine)) << c.what;

    // Near misses matter most here: `/desktop` alone is Wine's but `/desktop=star,800x600` is not,
    // and services.exe counts neither from another folder, nor from a subfolder, nor with `-x`.
    // The empty command line has no first argument to look at and must simply give false.
    const Case own[] = {
        {"a native game", "/usr/games/star", Line({"/usr/games/star", "-window"})},
        {"the game under Wine", kLoader, Line({"C:\\Games\\star\\star.exe", "-window"})},
        {"the started program", kLoader, Line({kLoader, "/home/u/.wine/drive_c/star.exe"})},
        {"a game named like a service", kLoader, Line({"C:\\Games\\star\\services.exe"})},
        {"a virtual desktop the game asks for", kLoader,
         Line({"C:\\windows\\system32\\explorer.exe", "/desktop=star,800x600", "star.exe"})},
        {"an explorer window", kLoader, Line({"C:\\windows\\system32\\explorer.exe"})},
        {"the installer's msiexec", kLoader, Line({"C:\\windows\\system32\\msiexec.exe", "/i"})},
        {"a program of the system folder", kLoader, Line({"C:\\windows\\system32\\notepad.exe"})},
        {"Wine's command line in another program", "/usr/bin/perl",
         Line({"C:\\windows\\system32\\services.exe"})},
        {"a service with arguments it never gets", kLoader,
         Line({"C:\\windows\\system32\\services.exe", "-x"})},
        {"nothing at all", kLoader, ""},
        {"a folder below the system folder", kLoader,
         Line({"C:\\windows\\system32\\sub\\services.exe"})},
    };
    for (const auto& c : own)
        EXPECT_FALSE(IsWinesOwnProcess(c.executable, c.commandLine)) << c.what;
}

}  // namespace
}  // namespace tovi::platform::keeper
