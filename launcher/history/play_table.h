#pragma once
// A slot's table of plays. A play whose values fit the digits of its log lines (every play read
// from a well-formed log does) is kept as those digits, half a byte each, 32 bytes a play; any
// other (a negative span, a stamp with its seconds count, a value wider than its field) is kept
// whole beside them. Reading a log then only checks and packs its bytes, numbers are worked out
// for the plays that are looked at, and a full catalogue of 120 000 plays takes 4 MB of tables
// instead of 10. The table is never filled before its entries are set (each page would be
// touched twice): an entry not yet set reads as all zero, as in a table filled with zeros.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "play_record.h"

namespace tovi {

class PlayTable {
public:
    // The bytes of one record's text the table keeps: its four value lines and the start of the
    // fifth, as the log holds them (see play_log.h).
    static constexpr std::size_t kTextBytes = 64;

    // The first plays of a table, as a sequence of records.
    class View {
    public:
        View(const PlayTable& table, std::size_t size) : table_(&table), size_(size) {}
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        PlayRecord operator[](std::size_t i) const { return (*table_)[i]; }
        // A table of these plays alone, as compact as this one.
        PlayTable Copy() const { return table_->CopyFirst(size_); }

    private:
        const PlayTable* table_;
        std::size_t size_;
    };

    PlayTable() = default;
    // `size` entries, every member of every one 0.
    explicit PlayTable(std::size_t size) : digits_(new Digits[size]), size_(size) {}

    std::size_t size() const { return size_; }
    PlayRecord operator[](std::size_t i) const;
    void Set(std::size_t i, const PlayRecord& record);
    // Entry i from the text of a record that has the log's shape exactly: every value a field of
    // digits at its fixed place.
    void SetFromText(std::size_t i, const char* text);
    View First(std::size_t n) const { return View(*this, n < size() ? n : size()); }
    // A table of the first n entries.
    PlayTable CopyFirst(std::size_t n) const;
    void swap(PlayTable& other) noexcept {
        digits_.swap(other.digits_);
        std::swap(size_, other.size_);
        std::swap(set_, other.set_);
        whole_.swap(other.whole_);
    }

private:
    // Half a byte for each byte of the text: byte k of the text in the low half of its byte,
    // at nibble k % 8 of word k / 8. Left unfilled when made.
    struct Digits {
        std::uint32_t word[kTextBytes / 8];
    };
    // Entry i about to be set: the entries before it that were never set are set to zero first
    // (the table is set in order, so that is rare); true when entry i had been set before.
    bool MakeSettable(std::size_t i);

    std::unique_ptr<Digits[]> digits_;
    std::size_t size_ = 0;
    std::size_t set_ = 0;  // entries 0 .. set_ - 1 have been set; the rest read as zero
    std::vector<PlayRecord> whole_;
};

}  // namespace tovi
