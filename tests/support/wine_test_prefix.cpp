#include "wine_test_prefix.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "platform/core/tool_runner.h"

namespace tovi::test {

std::string MakeWineTestPrefix(const std::string& prefix) {
    namespace fs = std::filesystem;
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
    if (!run.Succeeded() || !fs::exists(prefix + "/system.reg"))
        return "wineboot could not make a prefix: " + run.Reason();
    return {};
}

}  // namespace tovi::test
