#pragma once
// A fixed shape of text, '#' standing for a digit and every other character for itself, checked
// eight bytes at a time: a reader takes its values by position only from text of its shape.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace tovi {

// At a digit position the high half of the byte must be 3 and the low half at most 9; every
// other byte must be its own character.
template <std::size_t N>
class TextShape {
    static_assert(N >= 8);

public:
    explicit constexpr TextShape(std::string_view text) {
        for (std::size_t w = 0; w < kWords; ++w) {
            for (std::size_t b = 0; b < 8; ++b) {
                auto c = static_cast<unsigned char>(text[WordAt(w) + b]);
                int shift = std::endian::native == std::endian::little
                                ? 8 * static_cast<int>(b)
                                : 56 - 8 * static_cast<int>(b);
                if (c == '#') {
                    expect_[w] |= std::uint64_t{0x30} << shift;
                    care_[w] |= std::uint64_t{0xF0} << shift;
                    digit_[w] |= std::uint64_t{0x0F} << shift;
                } else {
                    expect_[w] |= std::uint64_t{c} << shift;
                    care_[w] |= std::uint64_t{0xFF} << shift;
                }
            }
        }
    }
    // Whether the N bytes at `p` have the shape.
    bool Fits(const char* p) const { return Differs(p, std::make_index_sequence<kWords>()) == 0; }

private:
    static constexpr std::size_t kWords = (N + 7) / 8;
    // Every eighth byte; the last word ends with the shape, overlapping the one before it.
    static constexpr std::size_t WordAt(std::size_t w) { return w + 1 < kWords ? 8 * w : N - 8; }
    std::uint64_t expect_[kWords] = {};
    std::uint64_t care_[kWords] = {};
    std::uint64_t digit_[kWords] = {};

    // Written out word by word, so no loop is left to run.
    template <std::size_t... W>
    std::uint64_t Differs(const char* p, std::index_sequence<W...>) const {
        return (Differs(p, W) | ...);
    }
    std::uint64_t Differs(const char* p, std::size_t w) const {
        constexpr std::uint64_t kSix = 0x0606060606060606;
        std::uint64_t v;
        std::memcpy(&v, p + WordAt(w), 8);
        // A low half above 9 carries into the high half once 6 is added to it.
        return ((v ^ expect_[w]) & care_[w]) |
               (((v & digit_[w]) + (kSix & digit_[w])) & (digit_[w] << 4));
    }
};

}  // namespace tovi
