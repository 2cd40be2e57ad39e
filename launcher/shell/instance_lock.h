#pragma once
// One launcher per program folder: a lock on "Tovi.lock" there, held for the whole run, so
// two launchers never write each other's catalogue over.

#include <string>

namespace tovi {

class InstanceLock {
public:
    enum class Result { Held, Taken, Unavailable };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // `folder` is the program folder (UTF-8, ending with '/'). Held: this run has the lock;
    // Taken: another launcher holds it; Unavailable: no lock file can be opened there (a
    // folder nobody can write to, where no catalogue can be written either).
    Result Acquire(const std::string& folder);

private:
    int fd_ = -1;
};

}  // namespace tovi
