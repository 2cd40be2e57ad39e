/*
 * Converts text between UTF-8 and CP932 through two iconv descriptors, each opened at the first
 * call for its direction and kept from then on. Converter::Run does the work for both. Cp932 and
 * Cp932Sub build on Utf8ToCp932, while WithJisForms and IsCp932LeadByte look at bytes alone and
 * need no descriptor.
 */
#include <errno.h>
#include <iconv.h>

#include <cstdlib>
#include <vector>

#include "cp932.h"

namespace tovi::platform {
namespace {

// One converter per direction for the whole run: iconv_open is costly and the program has one
// thread.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::optional<std::string> Run(std::string_view in) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
        // Returns the shared descriptor to its initial state, since an earlier call may have
        // stopped midway through its text.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        std::vector<char> buf(in.size() * 4 + 16);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (true) {
            char* dst = buf.data();
            size_t dstLeft = buf.size();
            size_t r = iconv(cd_, srcLeft ? &src : nullptr, &srcLeft, &dst, &dstLeft);
            out.append(buf.data(), buf.size() - dstLeft);
            if (r != static_cast<size_t>(-1)) {
                if (srcLeft == 0) break;
                continue;
            }
            // E2BIG only means a full buffer: its bytes are already in out and src has moved on,
            // so the next round continues. Invalid or cut-off input drops the whole result.
            if (errno != E2BIG) return std::nullopt;
        }
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
    static Converter c("UTF-8", "CP932");
    return c.Run(cp932);
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    static Converter c("CP932", "UTF-8");
    return c.Run(utf8);
}

std::string WithJisForms(std::string_view utf8) {
    // Each pair in UTF-8: the form CP932 reads back, then the JIS form.
    static constexpr std::string_view kForms[][2] = {
        {"\uFF5E", "\u301C"}, {"\u2225", "\u2016"}, {"\uFF0D", "\u2212"}, {"\uFFE0", "\u00A2"},
        {"\uFFE1", "\u00A3"}, {"\uFFE2", "\u00AC"}, {"\u2015", "\u2014"},
    };
    std::string text(utf8);
    for (const auto& [windows, jis] : kForms)
        for (std::size_t at = 0; (at = text.find(windows, at)) != std::string::npos;) {
            text.replace(at, windows.size(), jis);
            // Steps by the inserted form's own length: U+FFE0 takes three bytes, its replacement
            // U+00A2 only two.
            at += jis.size();
        }
    return text;
}

std::string Cp932(std::string_view utf8Literal) {
    auto r = Utf8ToCp932(utf8Literal);
    // The program's own texts are all CP932 characters; a failure is a fault of the source.
    if (!r) std::abort();
    return *r;
}

std::string Cp932Sub(std::string_view utf8Pattern, const std::string& cp932Arg) {
    std::string text = Cp932(utf8Pattern);
    auto at = text.find("%s");
    // The argument goes in after the conversion because it is CP932 already. Only the first "%s"
    // is replaced, so one inside a title stays as it is.
    if (at != std::string::npos) text.replace(at, 2, cp932Arg);
    return text;
}

bool IsCp932LeadByte(unsigned char b) {
    // The gap from 0xA0 to 0xDF holds the single-byte half-width katakana: 0xB1 gives false, 0x83
    // true.
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace tovi::platform
