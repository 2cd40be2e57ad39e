#pragma once
// What a drive letter of Wine's leads to while it is lent to a disc image: a folder of the
// launcher's that shows the disc's files (a link to each entry of the disc's top folder) and
// tells Wine the disc's label and serial number in the files ".windows-label" and
// ".windows-serial", which Wine's mount manager reads at a drive's root when the drive has no
// device to read them from. A disc mounted through FUSE, or from a loop device the user may not
// read, has none Wine can use, and its mount is read-only, so the files cannot lie on it.

#include <cstdint>
#include <string>

namespace tovi::platform {

// Makes `view` (a new folder) for the disc mounted at `discRoot`. The label is UTF-8.
bool MakeDiscView(const std::string& view, const std::string& discRoot, const std::string& label,
                  std::uint32_t serial);

// Removes a folder MakeDiscView made: its links and its two files, then itself. Anything else
// in it is left, and the folder with it.
bool RemoveDiscView(const std::string& view);

}  // namespace tovi::platform
