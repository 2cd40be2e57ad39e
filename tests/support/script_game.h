#pragma once
// Games for the tests: small shell scripts run as real processes. Each run of a counted game
// adds a line to a file of runs, so a test can tell how often the game was started.

#include <string>

namespace tovi::test {

// Writes an executable shell script at `path` (UTF-8) running `body`; returns the path.
std::string WriteScriptGame(const std::string& path, const std::string& body);

// The file of runs of counted games: a counted game's script notes its run here first.
class RunCounter {
public:
    explicit RunCounter(std::string file) : file_(std::move(file)) {}
    // The script line that notes one run.
    std::string NoteLine() const;
    int Runs() const;

private:
    std::string file_;
};

}  // namespace tovi::test
