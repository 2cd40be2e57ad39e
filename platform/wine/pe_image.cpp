/*
 * Reads a program's headers in file order: the DOS header gives the place of the PE header, whose
 * fields give the size of the optional header and with it the start of the section table.
 * ReadPeImage gathers the machine, the resource address and the sections into a PeImage.
 * FileOffsetOf then uses those sections to turn addresses in the loaded image into places in the
 * file.
 */
#include "pe_image.h"

#include <algorithm>

#include "little_endian.h"

namespace tovi::platform {
namespace {

constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kLfanewField = 0x3c;
constexpr std::size_t kFileHeaderSize = 24;  // "PE\0\0" and the COFF file header
constexpr std::size_t kSectionHeaderSize = 40;
// The Windows loader takes no image with more sections than this.
constexpr std::size_t kMaxSections = 96;
constexpr std::size_t kResourceDirectory = 2;

Machine MachineOf(std::uint16_t code) {
    switch (code) {
        case 0x014c:
            return Machine::I386;
        case 0x8664:
            return Machine::Amd64;
        default:
            return Machine::Other;
    }
}

// The resource directory's address from the optional header; 0 when there is none.
std::optional<std::uint32_t> ResourceRva(std::string_view optional) {
    std::size_t countAt = 0;
    switch (U16(optional, 0)) {
        case 0x10b:  // PE32
            countAt = 92;
            break;
        case 0x20b:  // PE32+
            countAt = 108;
            break;
        default:
            return std::nullopt;
    }
    // The directories follow their count, 8 bytes each: for PE32 they begin at 96 and the resource
    // entry lies at 112, for PE32+ at 112 and 128.
    const std::size_t directoriesAt = countAt + 4;
    const std::size_t entryAt = directoriesAt + 8 * kResourceDirectory;
    // The count must exceed the index, and the header must be long enough to hold the entry;
    // otherwise the program counts as one without resources.
    if (U32(optional, countAt) <= kResourceDirectory || optional.size() < entryAt + 8) return 0u;
    return U32(optional, entryAt + 4) == 0 ? 0u : U32(optional, entryAt);
}

std::vector<PeSection> ReadSections(const ByteSource& bytes, std::uint64_t at, std::size_t count) {
    count = std::min(count, kMaxSections);
    auto table = bytes.Read(at, count * kSectionHeaderSize);
    // An unreadable table does not refuse the program: its machine stays known, but with no
    // sections FileOffsetOf finds nothing.
    if (!table) return {};
    std::vector<PeSection> sections;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view header = std::string_view(*table).substr(i * kSectionHeaderSize);
        // The values follow the member order of PeSection, which differs from their order in the
        // header.
        sections.push_back({U32(header, 12), U32(header, 8), U32(header, 20), U32(header, 16)});
    }
    return sections;
}

}  // namespace

std::optional<PeImage> ReadPeImage(const ByteSource& bytes) {
    auto dos = bytes.Read(0, kDosHeaderSize);
    if (!dos || dos->compare(0, 2, "MZ") != 0) return std::nullopt;
    const std::uint64_t header = U32(*dos, kLfanewField);

    auto file = bytes.Read(header, kFileHeaderSize);
    if (!file) {
        // An "NE" header close to the end of the file may be shorter than the 24 bytes asked for
        // above, so its two signature bytes are tried alone.
        auto signature = bytes.Read(header, 2);
        if (signature && *signature == "NE") return PeImage{Machine::Win16, 0, {}};
        return std::nullopt;
    }
    if (file->compare(0, 2, "NE") == 0) return PeImage{Machine::Win16, 0, {}};
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end.
    if (file->compare(0, 4, std::string_view("PE\0\0", 4)) != 0) return std::nullopt;

    const std::uint16_t optionalSize = U16(*file, 20);
    auto optional = bytes.Read(header + kFileHeaderSize, optionalSize);
    if (!optional) return std::nullopt;
    auto resources = ResourceRva(*optional);
    if (!resources) return std::nullopt;

    PeImage image;
    image.machine = MachineOf(U16(*file, 4));
    image.resourceRva = *resources;
    image.sections = ReadSections(bytes, header + kFileHeaderSize + optionalSize, U16(*file, 6));
    return image;
}

bool NeedsWine32(Machine machine) { return machine == Machine::I386 || machine == Machine::Win16; }

std::optional<std::uint64_t> FileOffsetOf(const PeImage& image, std::uint64_t rva,
                                          std::uint64_t size) {
    for (const auto& s : image.sections) {
        if (rva < s.virtualAddress) continue;
        const std::uint64_t into = rva - s.virtualAddress;
        // The first test keeps the subtraction from wrapping. With a section at 0x1000 whose 0x200
        // bytes lie at 0x400 in the file, address 0x1010 is 0x10 into it and gives 0x410. The raw
        // size is the limit, since memory beyond it has no bytes in the file.
        if (into >= s.rawSize || size > s.rawSize - into) continue;
        return std::uint64_t{s.rawOffset} + into;
    }
    return std::nullopt;
}

}  // namespace tovi::platform
