#pragma once
// What the registration, group and install commands need of the outside world beyond the
// catalogue's services: choosing files, the optical drives and their discs, and opening a
// document or installer with the desktop.

#include "platform/core/desktop_opener.h"
#include "platform/core/file_chooser.h"
#include "platform/drives/optical_drives.h"

namespace tovi {

struct DialogServices {
    platform::FileChooser& chooser;
    platform::OpticalDrives& drives;
    platform::DesktopOpener& opener;
};

}  // namespace tovi
