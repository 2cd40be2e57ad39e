/*
 * Converts in both directions by way of UTF-8.
 */
#include "qt_text.h"

#include "platform/core/cp932.h"

namespace tovi::platform {

QString FromCp932(const std::string& cp932) {
    if (auto utf8 = Cp932ToUtf8(cp932)) return QString::fromStdString(*utf8);
    // Each byte becomes one Latin-1 character, up to the first zero byte.
    return QString::fromLatin1(cp932.c_str());
}

std::optional<std::string> ToCp932(const QString& text) { return Utf8ToCp932(text.toStdString()); }

}  // namespace tovi::platform
