#pragma once
// Small files of the launcher's own (a game's disc image path, the record of attached images)
// and small files the user points at (a .cue sheet), read whole but no further than their
// largest valid size, so a huge file or a FIFO put in their place never holds the launcher.

#include <cstddef>
#include <string>

#include "fd_io.h"

namespace tovi::platform {

struct SmallFile {
    enum class Status {
        Read,
        Missing,     // nothing at the path
        NotPlain,    // a link (when refused), a folder, a device, a FIFO, or a file with more
                     // than one link (when links are refused)
        TooLarge,    // longer than the limit
        Unreadable,  // there, but it could not be opened or read
    };
    Status status = Status::Missing;
    std::string bytes;  // the whole file, when read
};

// The file at `path`, at most `limit` bytes long. With Links::Refuse the file must be a regular
// file that is no symbolic link and has one link, as a log must.
SmallFile ReadSmallFile(const std::string& path, std::size_t limit, Links links);

}  // namespace tovi::platform
