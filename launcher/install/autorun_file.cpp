#include "autorun_file.h"

#include "platform/core/ascii.h"

namespace tovi {
namespace {

constexpr std::string_view kOpenKey = "open";

// The C library's white space: blank, tab, line feed, vertical tab, form feed, carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A lead byte of CP932 is never a letter, so the first four bytes are four characters here.
bool StartsWithOpenKey(std::string_view line) {
    return platform::StartsWithIgnoringAsciiCase(line, kOpenKey);
}

// The next line without its end, which is CR LF, LF or CR alike, as the files of discs made
// on any system have them; nullopt past the end. Lines are read whole, as long as they are: a
// cut line's rest could pass for a key.
std::optional<std::string_view> NextLine(std::string_view& rest) {
    if (rest.empty()) return std::nullopt;
    std::size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest = {};
    } else {
        std::size_t next = end + 1;
        if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
        rest.remove_prefix(next);
    }
    return line;
}

}  // namespace

std::optional<std::string> FindOpenValue(std::string_view autorun) {
    std::optional<std::string> value;
    while (auto line = NextLine(autorun)) {
        if (!StartsWithOpenKey(*line)) continue;
        std::size_t equals = line->find('=');
        if (equals == std::string_view::npos) continue;
        std::size_t begin = equals + 1;
        while (begin < line->size() && IsSpace((*line)[begin])) ++begin;
        if (begin == line->size()) continue;
        value = std::string(line->substr(begin));
    }
    return value;
}

}  // namespace tovi
