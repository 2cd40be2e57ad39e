#pragma once
// A slot's table of plays. A play whose values lie within what a log line holds (as every play
// read from a well-formed log does) is kept packed in three words; any other (a negative span,
// a stamp with its seconds count, a value beyond its field) is kept whole beside them. A full
// catalogue holds 120 000 plays: packed they take 3 MB instead of 10, which a start-up has to
// fault into memory page by page.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "play_record.h"

namespace tovi {

class PlayTable {
public:
    // The first plays of a table, as a sequence of records.
    class View {
    public:
        View(const PlayTable& table, std::size_t size) : table_(&table), size_(size) {}
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        PlayRecord operator[](std::size_t i) const { return (*table_)[i]; }

    private:
        const PlayTable* table_;
        std::size_t size_;
    };

    PlayTable() = default;
    // `size` entries, every member of every one 0.
    explicit PlayTable(std::size_t size) : packed_(size) {}

    std::size_t size() const { return packed_.size(); }
    PlayRecord operator[](std::size_t i) const;
    void Set(std::size_t i, const PlayRecord& record);
    View First(std::size_t n) const { return View(*this, n < size() ? n : size()); }
    void swap(PlayTable& other) noexcept {
        packed_.swap(other.packed_);
        whole_.swap(other.whole_);
    }

private:
    struct Packed {
        std::uint64_t start = 0;  // the top bit set: the play is whole_[end]
        std::uint64_t end = 0;
        std::uint64_t spans = 0;  // the duration in the low half, the running total above it
    };
    std::vector<Packed> packed_;
    std::vector<PlayRecord> whole_;
};

}  // namespace tovi
