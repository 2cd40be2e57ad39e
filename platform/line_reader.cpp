/*
 * Cuts a block of bytes into lines of at most max_ bytes, and reads a number out of a line. Next
 * moves pos_ over the bytes and leaves it to EndsLine to step past a line end.
 */
#include "line_reader.h"

#include <climits>

namespace tovi::platform {

bool LineReader::EndsLine() {
    char c = bytes_[pos_];
    if (c == '\n') {
        ++pos_;
        return true;
    }
    if (c == '\r') {
        pos_ += 2;  // the byte after a CR goes with it
        if (pos_ > bytes_.size()) pos_ = bytes_.size();
        return true;
    }
    return false;
}

std::optional<std::string> LineReader::Next() {
    if (AtEnd()) return std::nullopt;
    std::size_t begin = pos_;
    while (pos_ < bytes_.size()) {
        // A line end right after a full line belongs to it: with max_ 4, "abcd\nef" gives "abcd"
        // and "ef", with no empty line between.
        if (pos_ - begin == max_) {
            std::string line(bytes_.substr(begin, max_));
            if (pos_ < bytes_.size()) EndsLine();
            return line;
        }
        std::size_t here = pos_;
        if (EndsLine()) return std::string(bytes_.substr(begin, here - begin));
        ++pos_;
    }
    return std::string(bytes_.substr(begin));
}

// Gives 0 when no digits follow or pos lies past the end.
int AtoiAt(std::string_view line, std::size_t pos) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (pos < line.size() && isSpace(line[pos])) ++pos;
    bool negative = false;
    if (pos < line.size() && (line[pos] == '+' || line[pos] == '-')) negative = line[pos++] == '-';
    long long v = 0;
    for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos) {
        v = v * 10 + (line[pos] - '0');
        // Held at one above INT_MAX, v cannot overflow however many digits follow, and negated it
        // is exactly INT_MIN.
        if (v > INT_MAX) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace tovi::platform
