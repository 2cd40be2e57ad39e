#pragma once

#include <string>

namespace tovi::platform {

// Full path of the running executable (UTF-8); empty when it cannot be read.
std::string ExecutablePath();

}  // namespace tovi::platform
