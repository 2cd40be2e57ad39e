/*
 * Writes a note as one line of blank-separated fields and reads such a line back. Both directions
 * keep the same rules: IsBootId checks the id in each, and ParseDecimal takes only the spelling
 * AppendDecimal gives to a number that is not negative. A note that breaks a rule becomes an empty
 * string and a line that breaks one becomes nullopt, so a caller gets no half-filled result.
 */
#include "keeper_note.h"

#include <array>
#include <charconv>

namespace tovi::platform {
namespace {

constexpr std::string_view kTag = "ended";
constexpr std::size_t kFieldCount = 6;

// Plain decimal digits, no sign, no leading zero, within the type's range.
template <class Number>
bool ParseDecimal(std::string_view text, Number& value) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const char* end = text.data() + text.size();
    // With only digits left, from_chars fails only when the number is too large for the type.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

template <class Number>
void AppendDecimal(std::string& line, Number value) {
    // The longest 64-bit number takes 20 characters, so to_chars has room.
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    if (error == std::errc()) line.append(digits, end);
}

}  // namespace

bool IsBootId(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string FormatKeeperNote(const KeeperNote& note) {
    // The id is copied into the line as it stands; a blank or line feed in it would shift the
    // fields.
    if (note.process.pid < 1 || note.realtimeSeconds < 0 || note.monotonicNanoseconds < 0 ||
        !IsBootId(note.process.bootId))
        return {};
    std::string line(kTag);
    line += ' ';
    AppendDecimal(line, note.process.pid);
    line += ' ';
    AppendDecimal(line, note.process.startTicks);
    line += ' ';
    line += note.process.bootId;
    line += ' ';
    AppendDecimal(line, note.realtimeSeconds);
    line += ' ';
    AppendDecimal(line, note.monotonicNanoseconds);
    line += '\n';
    return line;
}

std::optional<KeeperNote> ParseKeeperNote(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    // Exactly six fields, one blank between each: an empty field means a stray blank.
    std::array<std::string_view, kFieldCount> fields;
    std::size_t count = 0;
    // With <=, a blank at the end leads to one more, empty field, and the line is refused, as an
    // empty line is. "ended 7" moves from to 6, then to 8, and leaves the loop with count 2.
    for (std::size_t from = 0; from <= line.size(); ++count) {
        // Refuses a seventh field before it is written past the array.
        if (count == kFieldCount) return std::nullopt;
        std::size_t blank = line.find(' ', from);
        if (blank == std::string_view::npos) blank = line.size();
        fields[count] = line.substr(from, blank - from);
        if (fields[count].empty()) return std::nullopt;
        from = blank + 1;
    }
    if (count != kFieldCount || fields[0] != kTag || !IsBootId(fields[3])) return std::nullopt;
    KeeperNote note;
    note.process.bootId = fields[3];
    // "0" is a valid decimal, so the pid needs its own lower bound.
    if (!ParseDecimal(fields[1], note.process.pid) || note.process.pid < 1 ||
        !ParseDecimal(fields[2], note.process.startTicks) ||
        !ParseDecimal(fields[4], note.realtimeSeconds) ||
        !ParseDecimal(fields[5], note.monotonicNanoseconds))
        return std::nullopt;
    return note;
}

}  // namespace tovi::platform
