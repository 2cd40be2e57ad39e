#include "line_reader.h"

#include <climits>
#include <cstring>

namespace tovi::platform {

void LineReader::SkipLineEnd() {
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == '\n') {
        ++pos_;
    } else if (bytes_[pos_] == '\r') {
        pos_ += 2;  // the byte after a CR goes with it
        if (pos_ > bytes_.size()) pos_ = bytes_.size();
    }
}

std::optional<std::string_view> LineReader::NextView() {
    if (AtEnd()) return std::nullopt;
    const char* begin = bytes_.data() + pos_;
    std::size_t window = bytes_.size() - pos_;
    if (window > max_) window = max_;
    // The first LF within the limit, then any CR before it: lines of the program's own files
    // end in LF alone, so the second search stays short.
    const void* lf = std::memchr(begin, '\n', window);
    std::size_t length =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : window;
    if (const void* cr = std::memchr(begin, '\r', length))
        length = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
    pos_ += length;
    // Either a line end follows, or the line reached the limit (a line end right after it
    // goes with it), or the bytes ended.
    SkipLineEnd();
    return std::string_view(begin, length);
}

std::optional<std::string> LineReader::Next() {
    auto line = NextView();
    if (!line) return std::nullopt;
    return std::string(*line);
}

int AtoiAt(std::string_view line, std::size_t pos) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (pos < line.size() && isSpace(line[pos])) ++pos;
    bool negative = false;
    if (pos < line.size() && (line[pos] == '+' || line[pos] == '-')) negative = line[pos++] == '-';
    long long v = 0;
    for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos) {
        v = v * 10 + (line[pos] - '0');
        if (v > INT_MAX) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace tovi::platform
