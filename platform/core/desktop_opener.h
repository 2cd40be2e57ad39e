#pragma once
// Opening a document or a program with what the desktop associates with it, the way a double
// click in the file manager does: the help text, a disc's installer.

#include <string>

namespace tovi::platform {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Opens `path` (the file system's form; a relative one from the current folder). False when
    // the desktop could not be asked; what the opened program does later is not known here.
    virtual bool Open(const std::string& path) = 0;
    // The same, with `workingFolder` the current folder of what the desktop starts (a relative
    // path is taken from there). The launcher's own current folder is the same afterwards.
    virtual bool OpenIn(const std::string& path, const std::string& workingFolder) = 0;
};

}  // namespace tovi::platform
