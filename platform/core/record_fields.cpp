/*
 * Turns byte strings into hexadecimal words and back, and cuts record text into lines and words.
 * The cut pieces are views into the caller's text, which must outlive them. An absent and an empty
 * string are both written as "-", so an empty one reads back as nullopt.
 */
#include "record_fields.h"

namespace tovi::platform {
namespace {
constexpr const char* kDigits = "0123456789ABCDEF";

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Lower-case digits are refused too, as HexField writes none.
    return -1;
}

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        std::size_t end = text.find(at);
        // An empty part is dropped, so blanks in a row or at either end yield no empty word.
        if (end != 0) parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}
}  // namespace

std::string HexField(const std::optional<std::string>& bytes) {
    if (!bytes || bytes->empty()) return "-";
    std::string field;
    field.reserve(bytes->size() * 2);
    for (unsigned char c : *bytes) {
        field += kDigits[c >> 4];
        field += kDigits[c & 0xF];
    }
    return field;
}

bool ReadHexField(std::string_view field, std::optional<std::string>& bytes) {
    // Cleared first and set only at the end, so a refused field leaves nullopt, never half a
    // value.
    bytes.reset();
    if (field == "-") return true;
    if (field.empty() || field.size() % 2 != 0) return false;
    std::string out;
    out.reserve(field.size() / 2);
    for (std::size_t i = 0; i < field.size(); i += 2) {
        int high = DigitValue(field[i]), low = DigitValue(field[i + 1]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
    }
    bytes = std::move(out);
    return true;
}

std::vector<std::string_view> RecordWords(std::string_view line) { return Split(line, ' '); }

std::vector<std::string_view> RecordLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // Unlike Split, this keeps empty lines: "A\n\nB\n" gives "A", "" and "B".
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace tovi::platform
