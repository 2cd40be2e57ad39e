#pragma once
// One launcher per program folder: a lock on "Tovi.lock" there, held for the whole run, so
// two launchers never write each other's catalogue over. In a folder the user may not write,
// where no lock file can be made, "Tovi.ini" itself is locked: it is then rewritten in place,
// so the lock stays on the file every launcher reads.

#include <string>

#include "platform/core/unique_fd.h"

namespace tovi {

class InstanceLock {
public:
    enum class Result {
        Held,      // this run has the lock
        Taken,     // another launcher holds it
        Unusable,  // no lock can be held although the folder may hold a catalogue: do not run
        Unneeded,  // the folder takes no file and holds no "Tovi.ini": no catalogue can be written
    };

    // `folder` is the program folder (UTF-8, ending with '/'). The lock works through a
    // descriptor open only for reading as well, so a lock file the user may not write, or a
    // folder of that name, holds it all the same; a link, a FIFO or a device of that name is
    // never used.
    Result Acquire(const std::string& folder);

private:
    Result LockSettingsFile(const std::string& folder);
    Result Lock(platform::UniqueFd fd);
    platform::UniqueFd fd_;
};

}  // namespace tovi
