#pragma once
// Small Windows program images built in memory: a DOS header, a PE header for a chosen
// processor and one resource section, so the reader can be tried on exact and broken files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovi::test {

constexpr std::uint16_t kI386 = 0x014c;
constexpr std::uint16_t kAmd64 = 0x8664;
constexpr std::uint16_t kIconResource = 3;
constexpr std::uint16_t kIconGroupResource = 14;

struct PeResource {
    std::uint16_t type = 0;
    std::optional<std::u16string> name;  // a named resource; else numbered by `id`
    std::uint16_t id = 0;
    std::string data;
};

struct PeFile {
    std::string bytes;
    std::size_t lfanew = 0;
    std::size_t sectionHeaderAt = 0;
    std::size_t resourcesAt = 0;  // the file offset of the resource tree
    // The file offset of each resource's data entry (its address, then its size), in the
    // order they were added.
    std::vector<std::size_t> dataEntryAt;
};

// `resources` go into each type's table in the order given, named ones first; `pe32Plus`
// writes the 64-bit optional header. Without resources the image has no resource section.
PeFile BuildPe(std::uint16_t machine, bool pe32Plus, const std::vector<PeResource>& resources);

// Overwrites a little-endian field of `bytes`.
void Patch(std::string& bytes, std::size_t at, std::uint32_t value, int width);

}  // namespace tovi::test
