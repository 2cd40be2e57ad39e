#pragma once
// One value of a Wine prefix's registry file ("system.reg") read and changed in its text, line
// by line, leaving every other byte as Wine wrote it. Wine's server reads the file when it
// starts and writes it back when it ends, so the file is only changed while no server runs.
//
// The file holds keys as sections: a line "[Software\\Wine\\Drives] 1700000000" (the key's
// path, its backslashes doubled, then its time), lines beginning with '#' of the key's own,
// then one value a line, "\"d:\"=\"cdrom\"", a long one continued on the next lines after a
// trailing backslash.

#include <optional>
#include <string>
#include <string_view>

namespace tovi::platform {

// The header every registry file of Wine's begins with.
inline constexpr std::string_view kWineRegistryHeader = "WINE REGISTRY Version 2";

struct RegistryValue {
    bool keyFound = false;
    std::optional<std::string> lines;  // the value's lines as they stand, without the last LF
};

// `key` as the file writes it ("Software\\\\Wine\\\\Drives"), `name` quoted ("\"d:\""); both
// compared without regard to ASCII letter case, as Wine compares names.
RegistryValue FindRegistryValue(std::string_view text, std::string_view key, std::string_view name);

// The text with the value's lines replaced by `lines` (nullopt: the value removed). A missing
// key is added at the end for a value to be set. `removeEmptyKey`: a key left without values
// goes too.
std::string SetRegistryValue(std::string_view text, std::string_view key, std::string_view name,
                             const std::optional<std::string>& lines, bool removeEmptyKey);

}  // namespace tovi::platform
