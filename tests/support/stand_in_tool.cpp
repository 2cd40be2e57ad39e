/*
 * Replaces external tools with scripts that log their arguments to a ".calls" file beside them
 * before running the body. ScopedPath makes the given folder the whole PATH, so the scripts are
 * found by name.
 */
#include "stand_in_tool.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "temp_folder.h"

namespace tovi::test {

ScopedPath::ScopedPath(const std::string& path) {
    // An unset PATH leaves old_ without a value, and the destructor then unsets it again.
    if (const char* old = std::getenv("PATH")) old_ = old;
    ::setenv("PATH", path.c_str(), 1);
}

ScopedPath::~ScopedPath() {
    if (old_)
        ::setenv("PATH", old_->c_str(), 1);
    else
        ::unsetenv("PATH");
}

void WriteStandIn(const std::string& folder, const std::string& name, const std::string& body) {
    std::string script = folder + "/" + name;
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + script + ".calls'\n" + body + "\n");
    if (::chmod(script.c_str(), 0755) != 0) throw std::runtime_error("cannot chmod " + script);
}

std::vector<std::string> StandInCalls(const std::string& folder, const std::string& name) {
    std::vector<std::string> calls;
    // Without a log the stream does not open and the list stays empty.
    std::ifstream log(folder + "/" + name + ".calls");
    for (std::string line; std::getline(log, line);) calls.push_back(line);
    return calls;
}

}  // namespace tovi::test
