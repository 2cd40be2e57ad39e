#pragma once
// Short-lived external tools (udisksctl and the like): started with posix_spawn, never through a
// shell, in the root folder so that they hold no mounted disc busy, with their output captured
// and a bounded wait. A tool that overruns its time is killed.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovi::platform {

struct ToolRun {
    enum class End { NotStarted, Exited, Killed, TimedOut };
    End end = End::NotStarted;
    int exitCode = -1;   // when it exited
    std::string output;  // its standard output
    std::string errors;  // its standard error

    bool Succeeded() const { return end == End::Exited && exitCode == 0; }
    // What the tool said about its failure, trimmed: its errors, else its output, else how it
    // ended.
    std::string Reason() const;
};

// Runs `program` (a path) with `arguments`, the launcher's environment and no input, and waits
// at most `limit` for it to end. `settings` ("NAME=value") are set in the tool's environment on
// top of the launcher's, so that a tool whose output is read speaks in the C locale.
ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                std::chrono::milliseconds limit, const std::vector<std::string>& settings = {});

// The path of the executable `name` in a folder of PATH; only absolute folders are searched, so
// the current folder never supplies a tool.
std::optional<std::string> FindOnPath(std::string_view name);

}  // namespace tovi::platform
