#pragma once
// The window's edge of the text conversion: CP932 bytes of the catalogue to Qt strings and back.

#include <QString>
#include <optional>
#include <string>

namespace tovi::platform {

// Bytes that are not CP932 show as replacement characters rather than vanish.
QString FromCp932(const std::string& cp932);
// nullopt when the text holds a character CP932 cannot hold.
std::optional<std::string> ToCp932(const QString& text);

}  // namespace tovi::platform
