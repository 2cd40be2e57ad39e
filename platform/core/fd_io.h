#pragma once
// Descriptor-level file work shared by the file system's pieces. Data is only ever read from or
// written to regular files: a path is checked before it is opened and opened without blocking,
// so a FIFO or a device named where a file belongs never holds the launcher.

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "unique_fd.h"

namespace tovi::platform {

// Whether a symbolic link in the path's last component may be followed.
enum class Links { Follow, Refuse };

// An existing regular file opened with `access` (O_RDONLY, O_WRONLY or O_RDWR); closed when
// the path names anything else, is missing, or is a link that `links` refuses. `status`, when
// given, receives what fstat told of the open file, so the caller need not ask again.
UniqueFd OpenRegular(const std::string& path, int access, Links links,
                     struct stat* status = nullptr);

// Writes every byte, resuming after interruptions; false on any failure.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace tovi::platform
