#include "qt_desktop_opener.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/core/unique_fd.h"

namespace tovi::platform {

bool QtDesktopOpener::Open(const std::string& path) {
    // An absolute file URL: no name, not even one that starts with '-', reaches the opener as
    // anything but a file.
    QString absolute = QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}

bool QtDesktopOpener::OpenIn(const std::string& path, const std::string& workingFolder) {
    // What the desktop starts inherits the launcher's current folder at the moment of the call.
    // The launcher leaves that folder again at once: a process whose folder is on a disc keeps
    // the disc mounted and its tray shut.
    UniqueFd here(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!here.IsOpen() || ::chdir(workingFolder.c_str()) != 0) return false;
    bool opened = Open(path);
    bool back = ::fchdir(here.Get()) == 0;
    return opened && back;
}

}  // namespace tovi::platform
