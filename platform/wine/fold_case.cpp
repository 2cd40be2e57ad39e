/*
 * Folds a name to upper case one code point at a time: FoldCase decodes a sequence, maps it with
 * Upper and encodes the result again. Bytes that Decode refuses bypass the other two steps. The
 * mapping is one code point to one code point, so the result serves for comparing names, not for
 * display.
 */
#include "fold_case.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>

#include "platform/core/ascii.h"

namespace tovi::platform {
namespace {

// The Unicode case table of the C.UTF-8 locale, whatever the process's own locale is.
locale_t UnicodeLocale() {
    // Made once, on first use, and kept for the life of the process; it is null when the system
    // lacks this locale.
    static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return locale;
}

// Length of the valid UTF-8 sequence at `at` and its code point; 0 when it is not one.
std::size_t Decode(std::string_view s, std::size_t at, char32_t& cp) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const unsigned char lead = b(0);
    std::size_t len = lead < 0x80                   ? 1
                      : lead >= 0xc2 && lead < 0xe0 ? 2
                      : lead >= 0xe0 && lead < 0xf0 ? 3
                      : lead >= 0xf0 && lead < 0xf5 ? 4
                                                    : 0;
    // Checked before the following bytes are read, so a sequence cut off by the end of the text is
    // refused.
    if (len == 0 || s.size() - at < len) return 0;
    // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2 and the mask
    // 0x1f, which leaves 3; the next byte makes it (3 << 6) | 0x29 = 0xe9.
    cp = len == 1 ? lead : lead & (0x7f >> len);
    for (std::size_t i = 1; i < len; ++i) {
        if ((b(i) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3f);
    }
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as E0 80 80 for 0, and surrogates, so that each code point has
    // one accepted spelling.
    if (cp < kLeast[len] || cp > 0x10ffff || (cp >= 0xd800 && cp < 0xe000)) return 0;
    return len;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

char32_t Upper(char32_t cp) {
    if (cp < 0x80) return static_cast<char32_t>(AsciiUpper(static_cast<char>(cp)));
    locale_t locale = UnicodeLocale();
    // Without the locale only ASCII letters are folded.
    if (locale == locale_t{}) return cp;
    const wint_t up = ::towupper_l(static_cast<wint_t>(cp), locale);
    // Keep a mapping only when it stays a valid scalar value.
    if (up > 0x10ffff || (up >= 0xd800 && up < 0xe000)) return cp;
    return static_cast<char32_t>(up);
}

}  // namespace

std::string FoldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = Decode(utf8, at, cp);
        if (len == 0) {
            // Moves on by a single byte, so a valid sequence right after a bad byte is still
            // folded.
            out += utf8[at++];
            continue;
        }
        Encode(Upper(cp), out);
        at += len;
    }
    return out;
}

}  // namespace tovi::platform
