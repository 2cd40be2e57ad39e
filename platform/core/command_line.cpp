/*
 * Skips leading blanks, then finds the program: by the closing quote when the text opens with one,
 * otherwise by asking isProgram about ever longer prefixes. What follows the program is split into
 * arguments in a single pass that tracks quoting.
 */
#include "command_line.h"

namespace tovi::platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> SplitArguments(std::string_view rest) {
    std::vector<std::string> out;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (char c : rest) {
        if (c == '"') {
            // Quotes are dropped and may open in the middle of an argument: a"b c"d gives the one
            // argument ab cd. One left unclosed runs to the end of the text.
            quoted = !quoted;
            inArgument = true;  // "" stands for an empty argument
        } else if (IsBlank(c) && !quoted) {
            if (inArgument) out.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) out.push_back(current);
    return out;
}

}  // namespace

std::optional<CommandLine> SplitCommandLine(
    std::string_view text, const std::function<bool(const std::string&)>& isProgram) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    text.remove_prefix(begin);
    if (text.empty()) return std::nullopt;

    if (text.front() == '"') {
        auto close = text.find('"', 1);
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        return CommandLine{
            std::string(text.substr(1, close - 1)), SplitArguments(text.substr(close + 1)), {}};
    }
    // For the text a b c the candidates are a, then a b, then a b c; end reaches text.size() so
    // that the whole text is tried too.
    for (std::size_t end = 0; end <= text.size(); ++end) {
        if (end < text.size() && !IsBlank(text[end])) continue;
        if (end == 0 || IsBlank(text[end - 1])) continue;  // a run of blanks ends no new prefix
        std::string candidate(text.substr(0, end));
        if (isProgram(candidate))
            return CommandLine{candidate, SplitArguments(text.substr(end)), {}};
    }
    return std::nullopt;
}

}  // namespace tovi::platform
