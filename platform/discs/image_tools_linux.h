#pragma once
// The tools the disc images are attached with, found on the PATH's absolute folders and run in
// the C locale, so that what they print can be read.

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/tool_runner.h"

namespace tovi::platform {

// A tool that is not on the PATH gives a run that never started, saying so.
ToolRun RunImageTool(const std::string& name, const std::vector<std::string>& arguments,
                     std::chrono::milliseconds limit);

// What the run said about its failure, with the tool's name before it.
std::string ToolReason(const std::string& name, const ToolRun& run);

}  // namespace tovi::platform
