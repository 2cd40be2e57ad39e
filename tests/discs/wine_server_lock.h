#pragma once
// A stand-in for Wine's server of a prefix: a child process that holds the server's lock, as a
// running wineserver does, until the test lets it go.

#include <sys/types.h>

#include <string>

namespace tovi::test {

class HeldServerLock {
public:
    // Holds the lock of `prefix`'s server, whose folder "server-<device>-<inode>" is made in
    // `place` ("/tmp/.wine-0", say).
    HeldServerLock(const std::string& prefix, const std::string& place);
    ~HeldServerLock();  // the server ends
    HeldServerLock(const HeldServerLock&) = delete;
    HeldServerLock& operator=(const HeldServerLock&) = delete;

private:
    pid_t child_ = -1;
    int release_ = -1;
};

}  // namespace tovi::test
