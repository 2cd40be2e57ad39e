/*
 * Walks the resource tree one table at a time. Type searches the root table, First picks a name
 * from the table a type leads to, and Data follows that name through its languages to a range in
 * the file. Each step reads through Table, which turns tree offsets into file offsets by way of
 * the image's sections. The object holds references only, so the byte source and the image must
 * outlive it.
 */
#include "pe_resources.h"

#include "little_endian.h"

namespace tovi::platform {
namespace {

constexpr std::size_t kTableHeaderSize = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::size_t kDataEntrySize = 16;
constexpr std::uint32_t kHighBit = 0x80000000u;

}  // namespace

std::vector<ResourceEntry> PeResources::Table(std::uint32_t offset) const {
    if (image_.resourceRva == 0) return {};
    // Summed in 64 bits, so that a large offset cannot wrap round to a low address.
    const std::uint64_t rva = std::uint64_t{image_.resourceRva} + offset;
    auto at = FileOffsetOf(image_, rva, kTableHeaderSize);
    auto header = at ? bytes_.Read(*at, kTableHeaderSize) : std::nullopt;
    if (!header) return {};
    const std::size_t named = U16(*header, 12);
    const std::size_t count = named + U16(*header, 14);
    // The header alone tells how long the table is: 2 named and 3 numbered entries make 16 + 5 * 8
    // = 56 bytes, which must lie in one section as a whole.
    const std::uint64_t size = kTableHeaderSize + count * kEntrySize;
    auto whole = FileOffsetOf(image_, rva, size);
    auto entries =
        whole ? bytes_.Read(*whole + kTableHeaderSize, count * kEntrySize) : std::nullopt;
    if (!entries) return {};

    std::vector<ResourceEntry> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t name = U32(*entries, i * kEntrySize);
        const std::uint32_t target = U32(*entries, i * kEntrySize + 4);
        // The header's count of named entries, not the entry's own flag, tells a name from an
        // id, the way the system reads the table.
        ResourceEntry e;
        e.named = i < named;
        e.id = e.named ? 0 : static_cast<std::uint16_t>(name);
        // The high bit marks a further table and the rest is the offset: 0x80000018 leads to the
        // table at 0x18.
        e.table = (target & kHighBit) != 0;
        e.offset = target & ~kHighBit;
        out.push_back(e);
    }
    return out;
}

std::optional<ResourceEntry> PeResources::Type(std::uint16_t type) const {
    for (const auto& e : Table(0))
        if (!e.named && e.id == type && e.table) return e;
    return std::nullopt;
}

std::optional<ResourceEntry> PeResources::First(const std::vector<ResourceEntry>& names) {
    std::optional<ResourceEntry> lowest;
    for (const auto& e : names) {
        if (!e.table) continue;
        if (e.named) return e;
        // The strict comparison keeps the earlier entry when an id is repeated.
        if (!lowest || e.id < lowest->id) lowest = e;
    }
    return lowest;
}

std::optional<ResourceData> PeResources::Data(const ResourceEntry& name) const {
    if (!name.table) return std::nullopt;
    for (const auto& language : Table(name.offset)) {
        if (language.table) continue;
        const std::uint64_t rva = std::uint64_t{image_.resourceRva} + language.offset;
        auto at = FileOffsetOf(image_, rva, kDataEntrySize);
        auto entry = at ? bytes_.Read(*at, kDataEntrySize) : std::nullopt;
        if (!entry) return std::nullopt;
        // Unlike the offsets in the tables, the address in a data entry counts from the image's
        // base, so the resource address is not added.
        auto data = FileOffsetOf(image_, U32(*entry, 0), U32(*entry, 4));
        // Only the first language that leads to data is tried; when its data cannot be located, no
        // later one is taken.
        if (!data) return std::nullopt;
        return ResourceData{*data, U32(*entry, 4)};
    }
    return std::nullopt;
}

}  // namespace tovi::platform
