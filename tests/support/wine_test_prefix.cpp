/*
 * Makes a Wine prefix with wineboot when there is none and returns the reason as text when that
 * fails. ReadyForRealWine checks for the program and for Wine first, then sets WINEPREFIX before
 * it calls MakeWineTestPrefix, since wineboot takes the prefix from the environment. WINEPREFIX
 * and WINEDEBUG stay set for the rest of the process.
 */
#include "wine_test_prefix.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "platform/core/tool_runner.h"

namespace tovi::test {

std::string MakeWineTestPrefix(const std::string& prefix) {
    namespace fs = std::filesystem;
    // The registry file stands for a finished prefix, so later runs return here without starting
    // Wine.
    if (fs::exists(prefix + "/system.reg")) return {};
    auto wineboot = platform::FindOnPath("wineboot");
    if (!wineboot) return "wineboot is not on the PATH";
    // No Mono or Gecko installer prompts while the prefix is made.
    ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
    platform::ToolRun run = platform::RunTool(*wineboot, {"-i"}, std::chrono::minutes(3));
    ::unsetenv("WINEDLLOVERRIDES");
    // The registry reaches the prefix once Wine's server has ended.
    if (auto server = platform::FindOnPath("wineserver"); server && run.Succeeded())
        platform::RunTool(*server, {"-w"}, std::chrono::minutes(1));
    // Success of the tool is not enough: the registry file must be there too, as the next run goes
    // by it.
    if (!run.Succeeded() || !fs::exists(prefix + "/system.reg"))
        return "wineboot could not make a prefix: " + run.Reason();
    return {};
}

std::string ReadyForRealWine(const std::string& program, const std::string& prefix) {
    if (program.empty())
        return "the MinGW cross compiler (Debian: gcc-mingw-w64-x86-64-win32, "
               "binutils-mingw-w64-x86-64) was not there when the build was configured: there "
               "is no Windows program to run";
    if (!platform::FindOnPath("wine")) return "Wine is not installed (Debian: wine wine64)";
    ::setenv("WINEPREFIX", prefix.c_str(), 1);
    ::setenv("WINEDEBUG", "-all", 1);
    return MakeWineTestPrefix(prefix);
}

}  // namespace tovi::test
