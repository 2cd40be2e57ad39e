#pragma once
// Reads lines the way the program's files have always been read: a line ends at LF, or at CR
// together with the one byte after it; a line longer than the limit is cut there and its rest
// comes back as the next line. A line of exactly the limit is whole.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovi::platform {

class LineReader {
public:
    LineReader(std::string_view bytes, std::size_t maxLength, std::size_t start = 0)
        : bytes_(bytes), max_(maxLength), pos_(start < bytes.size() ? start : bytes.size()) {}

    // The next line without its end, a view into the bytes; nullopt past their end.
    std::optional<std::string_view> NextView();
    // The same line as a string of its own.
    std::optional<std::string> Next();
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::size_t Position() const { return pos_; }

private:
    void SkipLineEnd();
    std::string_view bytes_;
    std::size_t max_;
    std::size_t pos_;
};

// The most bytes `lines` lines of at most `maxLength` take from a LineReader, each with its
// line end (a CR and the byte after it at most): reading a file no further than that gives
// those lines exactly as reading it whole does.
constexpr std::size_t MostBytesOfLines(std::size_t lines, std::size_t maxLength) {
    return lines * (maxLength + 2);
}

// The C library's atoi of the text from `pos` on: blanks skipped, an optional sign, then the
// digits up to the first other character; 0 when there are none. Saturates rather than overflows.
int AtoiAt(std::string_view line, std::size_t pos);

}  // namespace tovi::platform
