#pragma once
// The built launcher run the way a user runs it: copied into a program folder of its own (its
// data lives beside it), started under Qt's offscreen platform or on an X display, and ended
// by the signals a session manager sends.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/unique_fd.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {

// How the launcher is started.
struct RunOptions {
    std::string display;                   // the X display (":1"); offscreen when empty
    std::vector<std::string> environment;  // "NAME=value" besides the test's own
    std::string output = "/dev/null";      // the file its standard output and error go to
};

class ProgramRun {
public:
    // Copies the launcher into `folder` and starts it from there.
    explicit ProgramRun(const TempFolder& folder, const RunOptions& options = {});
    // A launcher still running is killed.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return pid_ > 0; }
    // Waits until the launcher handles the session's end itself; false when it did not in time.
    bool WaitUntilListening(std::chrono::milliseconds limit);
    void Signal(int signal);
    // How the launcher ended: its exit status, or 128 plus the signal that ended it; nullopt
    // when it has not ended in time (it is killed then).
    std::optional<int> WaitForEnd(std::chrono::milliseconds limit);

private:
    pid_t pid_ = -1;
    platform::UniqueFd pidfd_;
};

}  // namespace tovi::test
