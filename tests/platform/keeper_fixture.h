#pragma once
// Games started through the real keeper, as small shell scripts in a temporary folder, and what
// the tests look at: the processes this one has, their descriptors, the keeper that stays.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/processes/processes.h"
#include "platform/processes/program_resolver.h"
#include "tests/support/keeper_path.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {

class KeeperFixture : public testing::Test {
protected:
    ~KeeperFixture() override;

    // From now on, processes orphaned below this one (the staying keeper, the game) become its
    // children instead of the system's, so a test sees them; they are released and reaped at
    // the end of the test.
    void AdoptOrphans();
    // A game: an executable script "game" in the folder with `body`, as a command line.
    platform::CommandLine Game(const std::string& body);
    // A game's body that ends once Release() was called.
    std::string UntilReleased() const;
    void Release();

    // This process's children (every thread's).
    static std::vector<pid_t> Children();
    // The one child named "tovi-keeper"; 0 when there is not exactly one.
    static pid_t StayingKeeper();
    // True once the keeper works from "/" with its standard descriptors on /dev/null, which it
    // does last of all once the game runs; waits at most five seconds.
    static bool LetGoOfTheLauncher(pid_t keeper);
    // True once `pid` is blocked in a sleep call, as the sleep program is once it has started:
    // its libraries are loaded by then and the descriptors the loader opened closed again, so
    // what it holds is what it was given. Waits at most five seconds.
    static bool Sleeps(pid_t pid);
    // Descriptor number to what it refers to.
    static std::map<int, std::string> Descriptors(pid_t pid);
    static std::string Link(const std::string& path);
    // True once `pid` has ended, waiting at most five seconds.
    static bool EndsSoon(pid_t pid);
    // True once `holds` holds, trying for at most five seconds.
    static bool Eventually(const std::function<bool()>& holds);

    TempFolder dir;
    platform::LinuxFileSystem files;
    platform::Environment environment = platform::Environment::OfProcess();
    platform::ProgramResolver programs{files, environment, dir.Path()};
    platform::LinuxProcesses processes{KeeperPath()};

private:
    bool adopting_ = false;
};

}  // namespace tovi::test
