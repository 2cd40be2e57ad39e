#include "wine_test_prefix.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/core/tool_runner.h"

namespace tovi::test {
namespace fs = std::filesystem;

WineTestPrefix::WineTestPrefix(std::string path) : path_(std::move(path)) {
    lock_ = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ >= 0) ::flock(lock_, LOCK_EX);
    if (!platform::FindOnPath("wine")) {
        unavailable_ =
            "Wine is not installed (Debian: wine wine64), so no Windows game can be played here";
        return;
    }
    setenv("WINEPREFIX", path_.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    if (fs::exists(path_ + "/system.reg")) return;
    auto wineboot = platform::FindOnPath("wineboot");
    if (!wineboot) {
        unavailable_ = "wineboot is not on the PATH";
        return;
    }
    // No Mono or Gecko installer prompts while the prefix is made.
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
    platform::ToolRun run = platform::RunTool(*wineboot, {"-i"}, std::chrono::minutes(3));
    // The registry reaches the prefix once Wine's server has ended.
    if (auto server = platform::FindOnPath("wineserver"); server && run.Succeeded())
        platform::RunTool(*server, {"-w"}, std::chrono::minutes(1));
    unsetenv("WINEDLLOVERRIDES");
    if (!run.Succeeded() || !fs::exists(path_ + "/system.reg"))
        unavailable_ = "wineboot could not make a prefix: " + run.Reason();
}

WineTestPrefix::~WineTestPrefix() {
    unsetenv("WINEPREFIX");
    unsetenv("WINEDEBUG");
    if (lock_ >= 0) ::close(lock_);
}

}  // namespace tovi::test
