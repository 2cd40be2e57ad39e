#pragma once
// Stand-ins for external tools: scripts of the test's own in a folder that is put first on PATH
// while the test runs. Each call of a stand-in adds its arguments as one line to its log.

#include <optional>
#include <string>
#include <vector>

namespace tovi::test {

// PATH set to `path` for the owner's life, then put back.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& path);
    ~ScopedPath();
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::optional<std::string> old_;
};

// Writes the executable `folder`/`name`: it logs its arguments, then runs the shell lines `body`.
void WriteStandIn(const std::string& folder, const std::string& name, const std::string& body);
// The arguments of every call of the stand-in, one line a call, joined by blanks.
std::vector<std::string> StandInCalls(const std::string& folder, const std::string& name);

}  // namespace tovi::test
