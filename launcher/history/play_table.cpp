/*
 * Keeps each play as 64 half bytes placed as its log text is, and works the numbers out only when
 * an entry is read. Set packs numbers and SetFromText packs text into the same places, so
 * operator[] decodes both alike. A record the digits can't hold goes into whole_, and its entry
 * then carries a mark and an index instead. Both setters call MakeSettable first, which moves set_
 * forward; entries from set_ on are unfilled memory and must not be decoded.
 */
#include "play_table.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tovi {
namespace {
// Where each value's digits stand in a record's text, and how many there are.
struct Field {
    std::size_t at;
    int digits;
};
// A stamp line is 20 characters and a line feed, so the second starts at 21 and the duration at
// 42; a span line is 10 bytes, which puts the total at 52. Its last digit is byte 60, inside the
// 64 kept.
constexpr std::size_t kEnd = 21, kDuration = 42, kTotal = 52;
constexpr Field kYear{0, 4}, kMonth{5, 2}, kDay{8, 2}, kHour{11, 3}, kMinute{15, 2}, kSecond{18, 2};
constexpr Field kHours{0, 3}, kMinutes{4, 2}, kSeconds{7, 2};

// The nibble that stands for text byte 4 (a '-', whose low half is 0xD) marks a play kept whole:
// its index in the table's whole plays is in word 1.
constexpr std::uint32_t kWholeMark = 0xF0000;
// Set leaves this nibble 0 for packed digits and a text's '-' gives 0xD, so neither can be
// mistaken for the mark.
constexpr std::uint32_t kMarkMask = 0xF0000;

int Nibble(const std::uint32_t* word, std::size_t k) {
    return static_cast<int>((word[k / 8] >> (4 * (k % 8))) & 0xF);
}

// Only ORs bits in, so the nibble must be 0 beforehand; Set clears the entry for that.
void PutNibble(std::uint32_t* word, std::size_t k, int v) {
    word[k / 8] |= static_cast<std::uint32_t>(v) << (4 * (k % 8));
}

int Value(const std::uint32_t* word, std::size_t base, Field f) {
    int v = 0;
    for (int d = 0; d < f.digits; ++d) v = v * 10 + Nibble(word, base + f.at + d);
    return v;
}

bool Fits(std::int32_t v, Field f) {
    std::int32_t limit = 1;
    for (int d = 0; d < f.digits; ++d) limit *= 10;
    return v >= 0 && v < limit;
}

// Works from the last digit back: minute 45 puts 5 at byte 16, then 4 at byte 15. A value that
// fails Fits would lose its upper digits.
void Put(std::uint32_t* word, std::size_t base, Field f, std::int32_t v) {
    for (int d = f.digits - 1; d >= 0; --d, v /= 10) PutNibble(word, base + f.at + d, v % 10);
}

DateTimeStamp StampAt(const std::uint32_t* word, std::size_t base) {
    DateTimeStamp s;
    s.year = Value(word, base, kYear);
    s.month = Value(word, base, kMonth);
    s.day = Value(word, base, kDay);
    s.hour = Value(word, base, kHour);
    s.minute = Value(word, base, kMinute);
    s.second = Value(word, base, kSecond);
    return s;
}

TimeSpanHms SpanAt(const std::uint32_t* word, std::size_t base) {
    return TimeSpanHms{Value(word, base, kHours), Value(word, base, kMinutes),
                       Value(word, base, kSeconds)};
}

bool StampFits(const DateTimeStamp& s) {
    // The digits have no place for a serial, so a stamp with a non-zero one is kept whole.
    return s.serial == 0 && Fits(s.year, kYear) && Fits(s.month, kMonth) && Fits(s.day, kDay) &&
           Fits(s.hour, kHour) && Fits(s.minute, kMinute) && Fits(s.second, kSecond);
}

bool SpanFits(const TimeSpanHms& t) {
    return Fits(t.hours, kHours) && Fits(t.minutes, kMinutes) && Fits(t.seconds, kSeconds);
}

void PutStamp(std::uint32_t* word, std::size_t base, const DateTimeStamp& s) {
    Put(word, base, kYear, s.year);
    Put(word, base, kMonth, s.month);
    Put(word, base, kDay, s.day);
    Put(word, base, kHour, s.hour);
    Put(word, base, kMinute, s.minute);
    Put(word, base, kSecond, s.second);
}

void PutSpan(std::uint32_t* word, std::size_t base, const TimeSpanHms& t) {
    Put(word, base, kHours, t.hours);
    Put(word, base, kMinutes, t.minutes);
    Put(word, base, kSeconds, t.seconds);
}

// The low halves of eight text bytes, gathered into one word.
std::uint32_t LowHalves(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    // Each step closes the gaps between nibbles, keeping byte 0 lowest: "2024-05-" becomes
    // 0xD50D4202.
    x &= 0x0F0F0F0F0F0F0F0F;
    x = (x | (x >> 4)) & 0x00FF00FF00FF00FF;
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFF;
    x = (x | (x >> 16)) & 0x00000000FFFFFFFF;
    return static_cast<std::uint32_t>(x);
}
}  // namespace

PlayRecord PlayTable::operator[](std::size_t i) const {
    if (i >= set_) return PlayRecord{};
    const std::uint32_t* word = digits_[i].word;
    if ((word[0] & kMarkMask) == kWholeMark) return whole_[word[1]];
    return PlayRecord{StampAt(word, 0), StampAt(word, kEnd), SpanAt(word, kDuration),
                      SpanAt(word, kTotal)};
}

PlayTable PlayTable::CopyFirst(std::size_t n) const {
    PlayTable copy(n);
    copy.set_ = std::min(n, set_);
    std::copy(digits_.get(), digits_.get() + copy.set_, copy.digits_.get());
    // Copied entire, even for a small n, because the marked entries hold indices into it.
    copy.whole_ = whole_;
    return copy;
}

bool PlayTable::MakeSettable(std::size_t i) {
    if (i < set_) return true;
    // With set_ at 2 and i at 5, entries 2 to 4 are zeroed and set_ becomes 6. Entry i itself
    // stays unfilled, so the caller must write it.
    for (; set_ < i; ++set_) digits_[set_] = Digits{};
    set_ = i + 1;
    return false;
}

void PlayTable::SetFromText(std::size_t i, const char* text) {
    MakeSettable(i);
    std::uint32_t* word = digits_[i].word;
    for (std::size_t w = 0; w < kTextBytes / 8; ++w) word[w] = LowHalves(text + 8 * w);
}

void PlayTable::Set(std::size_t i, const PlayRecord& r) {
    bool wasSet = MakeSettable(i);
    std::uint32_t* word = digits_[i].word;
    // Unfilled memory could hold the mark by chance, hence the test of wasSet first.
    bool wasWhole = wasSet && (word[0] & kMarkMask) == kWholeMark;
    if (StampFits(r.start) && StampFits(r.end) && SpanFits(r.duration) &&
        SpanFits(r.runningTotal)) {
        digits_[i] = Digits{};
        PutStamp(word, 0, r.start);
        PutStamp(word, kEnd, r.end);
        PutSpan(word, kDuration, r.duration);
        PutSpan(word, kTotal, r.runningTotal);
        return;
    }
    // A play kept whole keeps its place beside the table when it is set again.
    if (wasWhole) {
        whole_[word[1]] = r;
        return;
    }
    whole_.push_back(r);
    digits_[i] = Digits{};
    word[0] = kWholeMark;
    word[1] = static_cast<std::uint32_t>(whole_.size() - 1);
}

}  // namespace tovi
