#include "play_table.h"

namespace tovi {
namespace {
constexpr std::uint64_t kWhole = std::uint64_t{1} << 63;

// The bits each value takes: a stamp's year, month, day, hour, minute and second; a span's
// hours, minutes and seconds. Every value of a well-formed log line fits its field.
constexpr int kYearBits = 14, kTwoDigitBits = 7, kHourBits = 10;

bool Fits(std::int32_t v, int bits) {
    return v >= 0 && static_cast<std::uint32_t>(v) < (std::uint32_t{1} << bits);
}

bool FitsStamp(const DateTimeStamp& s) {
    return s.serial == 0 && Fits(s.year, kYearBits) && Fits(s.month, kTwoDigitBits) &&
           Fits(s.day, kTwoDigitBits) && Fits(s.hour, kHourBits) && Fits(s.minute, kTwoDigitBits) &&
           Fits(s.second, kTwoDigitBits);
}

bool FitsSpan(const TimeSpanHms& t) {
    return Fits(t.hours, kHourBits) && Fits(t.minutes, kTwoDigitBits) &&
           Fits(t.seconds, kTwoDigitBits);
}

// Values laid one after another from the lowest bit.
class Bits {
public:
    explicit Bits(std::uint64_t word = 0) : word_(word) {}
    Bits& Put(std::int32_t v, int bits) {
        word_ |= static_cast<std::uint64_t>(v) << shift_;
        shift_ += bits;
        return *this;
    }
    std::int32_t Take(int bits) {
        auto v = static_cast<std::int32_t>((word_ >> shift_) & ((std::uint64_t{1} << bits) - 1));
        shift_ += bits;
        return v;
    }
    std::uint64_t Word() const { return word_; }

private:
    std::uint64_t word_;
    int shift_ = 0;
};

std::uint64_t PackStamp(const DateTimeStamp& s) {
    return Bits()
        .Put(s.year, kYearBits)
        .Put(s.month, kTwoDigitBits)
        .Put(s.day, kTwoDigitBits)
        .Put(s.hour, kHourBits)
        .Put(s.minute, kTwoDigitBits)
        .Put(s.second, kTwoDigitBits)
        .Word();
}

DateTimeStamp UnpackStamp(std::uint64_t word) {
    Bits bits(word);
    DateTimeStamp s;
    s.year = bits.Take(kYearBits);
    s.month = bits.Take(kTwoDigitBits);
    s.day = bits.Take(kTwoDigitBits);
    s.hour = bits.Take(kHourBits);
    s.minute = bits.Take(kTwoDigitBits);
    s.second = bits.Take(kTwoDigitBits);
    return s;
}

void PutSpan(Bits& bits, const TimeSpanHms& t) {
    bits.Put(t.hours, kHourBits).Put(t.minutes, kTwoDigitBits).Put(t.seconds, kTwoDigitBits);
}

TimeSpanHms TakeSpan(Bits& bits) {
    TimeSpanHms t;
    t.hours = bits.Take(kHourBits);
    t.minutes = bits.Take(kTwoDigitBits);
    t.seconds = bits.Take(kTwoDigitBits);
    return t;
}
}  // namespace

PlayRecord PlayTable::operator[](std::size_t i) const {
    const Packed& p = packed_[i];
    if (p.start & kWhole) return whole_[p.end];
    Bits spans(p.spans);
    PlayRecord r{UnpackStamp(p.start), UnpackStamp(p.end), {}, {}};
    r.duration = TakeSpan(spans);
    r.runningTotal = TakeSpan(spans);
    return r;
}

void PlayTable::Set(std::size_t i, const PlayRecord& r) {
    Packed& p = packed_[i];
    if (FitsStamp(r.start) && FitsStamp(r.end) && FitsSpan(r.duration) &&
        FitsSpan(r.runningTotal)) {
        Bits spans;
        PutSpan(spans, r.duration);
        PutSpan(spans, r.runningTotal);
        p = Packed{PackStamp(r.start), PackStamp(r.end), spans.Word()};
        return;
    }
    // A play kept whole keeps its place beside the table when it is set again.
    if (!(p.start & kWhole)) {
        whole_.push_back(r);
        p = Packed{kWhole, whole_.size() - 1, 0};
    } else {
        whole_[p.end] = r;
    }
}

}  // namespace tovi
