#pragma once
// The first icon of a Windows program as the bytes of an .ico file, which Qt's image reader
// loads like any icon file.

#include <optional>
#include <string>

#include "platform/core/byte_source.h"

namespace tovi::platform {

// The program's first icon group, in the order the system takes "the first icon" (the first
// named group, else the lowest id), with the images it lists. Images that are missing or too
// large are left out; nullopt when the file is no Windows program or no image remains.
std::optional<std::string> ReadFirstIcon(const ByteSource& bytes);

}  // namespace tovi::platform
