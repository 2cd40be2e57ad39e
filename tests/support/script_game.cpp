/*
 * Writes shell scripts that serve as games and counts their runs as newlines in a shared file.
 */
#include "script_game.h"

#include <sys/stat.h>

#include <algorithm>

#include "temp_folder.h"

namespace tovi::test {

std::string WriteScriptGame(const std::string& path, const std::string& body) {
    WriteFile(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
    return path;
}

std::string RunCounter::NoteLine() const { return "echo run >> '" + file_ + "'"; }

int RunCounter::Runs() const {
    // Before the first run there is no file, and ReadFile would throw.
    if (!Exists(file_)) return 0;
    std::string s = ReadFile(file_);
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

}  // namespace tovi::test
