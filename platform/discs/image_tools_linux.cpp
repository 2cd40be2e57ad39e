/*
 * Looks a tool up by name, runs it under the caller's time limit, and words a failed run as a
 * reason that names the tool.
 */
#include "image_tools_linux.h"

namespace tovi::platform {

ToolRun RunImageTool(const std::string& name, const std::vector<std::string>& arguments,
                     std::chrono::milliseconds limit) {
    auto program = FindOnPath(name);
    if (!program) {
        ToolRun run;
        run.errors = name + " is not installed";
        return run;
    }
    return RunTool(*program, arguments, limit, {"LC_ALL=C"});
}

std::string ToolReason(const std::string& name, const ToolRun& run) {
    std::string said = run.Reason();
    // Searching back from position 0 tests only the start of the text.
    return said.rfind(name, 0) == 0 ? said : name + ": " + said;
}

}  // namespace tovi::platform
