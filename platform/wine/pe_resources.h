#pragma once
// The resource tree of a Windows program: types, then names or ids, then languages. Only the
// tables walked are read, never the whole resource section.

#include <cstdint>
#include <optional>
#include <vector>

#include "pe_image.h"
#include "platform/core/byte_source.h"

namespace tovi::platform {

// One resource's data in the file.
struct ResourceData {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
};

// One entry of a resource table: named or numbered, leading to a table or to data.
struct ResourceEntry {
    bool named = false;
    std::uint16_t id = 0;  // for a numbered entry
    bool table = false;
    std::uint32_t offset = 0;  // from the start of the resource tree
};

class PeResources {
public:
    PeResources(const ByteSource& bytes, const PeImage& image) : bytes_(bytes), image_(image) {}

    // The entries of the table at `offset` in the order the file holds them: named entries,
    // then numbered ones. Empty when the table is not wholly in the file.
    std::vector<ResourceEntry> Table(std::uint32_t offset) const;
    // The type table's numbered entry `type` that leads to a table.
    std::optional<ResourceEntry> Type(std::uint16_t type) const;
    // The first resource of a type's table, the way "the first icon" is taken: the first named
    // entry, else the one with the lowest id.
    static std::optional<ResourceEntry> First(const std::vector<ResourceEntry>& names);
    // The data of a name's first language.
    std::optional<ResourceData> Data(const ResourceEntry& name) const;

private:
    const ByteSource& bytes_;
    const PeImage& image_;
};

}  // namespace tovi::platform
