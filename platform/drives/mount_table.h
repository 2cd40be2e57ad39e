#pragma once
// The system's mount table in the layout of /proc/self/mountinfo: one mount a line, its mount
// point fifth, and after the field "-" the file system type and the mount's source. Blanks,
// tabs, line feeds and backslashes inside a name are written as octal escapes ("\040").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovi::platform {

struct MountEntry {
    std::string source;      // what was mounted: "/dev/sr0", "/dev/cdrom", "tmpfs"
    std::string mountPoint;  // where

    bool operator==(const MountEntry&) const = default;
};

// The mounts in the table's order; a line that does not have the layout is passed over.
std::vector<MountEntry> ParseMountTable(std::string_view table);

// The whole table at `path`; nullopt when it cannot be read.
std::optional<std::string> ReadMountTable(const std::string& path);

}  // namespace tovi::platform
