#include "autorun_file.h"

#include "platform/core/ascii.h"
#include "platform/core/line_reader.h"

namespace tovi {
namespace {

constexpr std::string_view kOpenKey = "open";

// The C library's white space: blank, tab, line feed, vertical tab, form feed, carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A lead byte of CP932 is never a letter, so the first four bytes are four characters here.
bool StartsWithOpenKey(std::string_view line) {
    return platform::StartsWithIgnoringAsciiCase(line, kOpenKey);
}

}  // namespace

std::optional<std::string> FindOpenValue(std::string_view autorun) {
    std::optional<std::string> value;
    // Lines are read whole, as long as they are: a cut line's rest could pass for a key.
    platform::LineReader lines(autorun, autorun.size());
    while (auto line = lines.Next()) {
        if (!StartsWithOpenKey(*line)) continue;
        std::size_t equals = line->find('=');
        if (equals == std::string::npos) continue;
        std::size_t begin = equals + 1;
        while (begin < line->size() && IsSpace((*line)[begin])) ++begin;
        if (begin == line->size()) continue;
        value = line->substr(begin);
    }
    return value;
}

}  // namespace tovi
