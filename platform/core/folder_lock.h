#pragma once
// One program at a time working on a program folder: the launcher for its whole run, the
// settings updater while it changes the folder. The lock is held twice: on "Tovi.lock" in the
// folder, which launchers of every build take, and on the folder itself, which no removal or
// replacement of "Tovi.lock" can take away. Where the folder cannot be locked (an exclusive
// lock over NFS needs a file open for writing) the "Tovi.lock" lock alone holds. In a folder the
// user may not write, where no lock file can be made, "Tovi.ini" itself is locked: it is then
// rewritten in place, so the lock stays on the file every launcher reads.

#include <string>

#include "unique_fd.h"

namespace tovi::platform {

class FolderLock {
public:
    enum class Result {
        Held,      // this program has the lock
        Taken,     // another program holds it
        Unusable,  // no lock can be held although the folder may hold a catalogue: do not run
        Unneeded,  // the folder takes no file and holds no "Tovi.ini": no catalogue can be written
    };

    // `folder` is the program folder (UTF-8, ending with '/'). The lock works through a
    // descriptor open only for reading as well, so a lock file the user may not write, or a
    // folder of that name, holds it all the same; a link, a FIFO or a device of that name is
    // never used. Released when the lock goes.
    Result Acquire(const std::string& folder);

private:
    Result LockFileIn(const std::string& folder);
    Result LockSettingsFile(const std::string& folder);
    Result Lock(UniqueFd fd);
    // False only when another program holds the folder.
    bool LockFolder(const std::string& folder);

    UniqueFd file_;
    UniqueFd folder_;
};

}  // namespace tovi::platform
