/*
 * Builds a small program image with at most one section, which holds the resource tree. BuildTree
 * first works out where each table, name and blob will lie, then writes them in that same order,
 * so the two halves must change together. BuildPe puts the headers in front of the tree and turns
 * the noted data entry positions from tree offsets into file offsets. Tests use those positions
 * with Patch to spoil single fields.
 */
#include "pe_builder.h"

#include <map>

#include "icon_file.h"

namespace tovi::test {
namespace {

// Address of the section once loaded. Data entries hold such addresses, while the links between
// tables are offsets from the start of the tree.
constexpr std::uint32_t kSectionRva = 0x1000;
// The headers must end before this point, or the resize in BuildPe would cut them. The largest
// case takes 64 + 24 + 240 + 40 = 368 bytes of the 512.
constexpr std::size_t kSectionFileAt = 0x200;
// Must be the size of the DOS header written in BuildPe: 0x3c bytes and then this 4-byte field.
constexpr std::size_t kLfanew = 0x40;

void Pad(std::string& out, std::size_t multiple) {
    while (out.size() % multiple != 0) out += '\0';
}

// Sixteen bytes in all. The two counts together tell how many 8-byte entries follow, the named
// ones first.
void PutTableHeader(std::string& out, std::size_t named, std::size_t numbered) {
    out.append(12, '\0');
    PutLittleEndian(out, static_cast<std::uint32_t>(named), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(numbered), 2);
}

// The resource tree: the type table, one table of names per type, one table of languages per
// resource, the data entries, the names, the data.
std::string BuildTree(const std::vector<PeResource>& resources, std::vector<std::size_t>& entryAt) {
    // The map puts the types in rising order; each list holds indices into `resources`.
    std::map<std::uint16_t, std::vector<std::size_t>> byType;
    // Two passes put the named resources ahead of the numbered ones and otherwise keep the given
    // order, so ids can be stored unsorted on purpose.
    for (bool named : {true, false})
        for (std::size_t i = 0; i < resources.size(); ++i)
            if (resources[i].name.has_value() == named) byType[resources[i].type].push_back(i);
    // With four images and one group, two types, the type table takes 32 bytes, the image table
    // starts at 32, the group table at 80, the language tables at 104, the data entries at 224 and
    // the data at 304.
    std::size_t at = 16 + 8 * byType.size();
    std::map<std::uint16_t, std::size_t> typeTableAt;
    for (const auto& [type, list] : byType) {
        typeTableAt[type] = at;
        at += 16 + 8 * list.size();
    }
    const std::size_t languagesAt = at;
    // A language table has a single entry here: 16 + 8 = 24 bytes.
    const std::size_t entriesAt = languagesAt + 24 * resources.size();
    std::size_t namesAt = entriesAt + 16 * resources.size();
    std::vector<std::size_t> nameAt(resources.size());
    for (std::size_t i = 0; i < resources.size(); ++i) {
        nameAt[i] = namesAt;
        // A name is a 2-byte length and its UTF-16 units, with no terminator.
        if (resources[i].name) namesAt += 2 + 2 * resources[i].name->size();
    }
    std::size_t dataAt = (namesAt + 3) / 4 * 4;
    std::vector<std::size_t> blobAt(resources.size());
    for (std::size_t i = 0; i < resources.size(); ++i) {
        blobAt[i] = dataAt;
        // Rounds up to a multiple of 4, so 305 becomes 308. The Pad call before each blob must
        // arrive at the same place.
        dataAt = (dataAt + resources[i].data.size() + 3) / 4 * 4;
    }

    std::string out;
    PutTableHeader(out, 0, byType.size());
    for (const auto& [type, list] : byType) {
        PutLittleEndian(out, type, 4);
        // The high bit says that the offset leads to another table.
        PutLittleEndian(out, 0x80000000u | static_cast<std::uint32_t>(typeTableAt[type]), 4);
    }
    for (const auto& [type, list] : byType) {
        std::size_t named = 0;
        for (std::size_t k : list) named += resources[k].name ? 1 : 0;
        PutTableHeader(out, named, list.size() - named);
        for (std::size_t k : list) {
            // Here the high bit marks an offset to a name; without it the value is the id itself.
            PutLittleEndian(out, resources[k].name ? 0x80000000u | nameAt[k] : resources[k].id, 4);
            PutLittleEndian(out, 0x80000000u | static_cast<std::uint32_t>(languagesAt + 24 * k), 4);
        }
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        PutTableHeader(out, 0, 1);
        PutLittleEndian(out, 0x411, 4);  // Japanese
        // Without the high bit the offset leads to a data entry, which ends the descent.
        PutLittleEndian(out, static_cast<std::uint32_t>(entriesAt + 16 * i), 4);
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        // Still an offset within the tree; BuildPe adds the tree's place in the file later.
        entryAt.push_back(out.size());
        PutLittleEndian(out, kSectionRva + static_cast<std::uint32_t>(blobAt[i]), 4);
        PutLittleEndian(out, static_cast<std::uint32_t>(resources[i].data.size()), 4);
        out.append(8, '\0');
    }
    for (const auto& r : resources) {
        if (!r.name) continue;
        PutLittleEndian(out, static_cast<std::uint32_t>(r.name->size()), 2);
        for (char16_t c : *r.name) PutLittleEndian(out, c, 2);
    }
    for (const auto& r : resources) {
        Pad(out, 4);
        out += r.data;
    }
    return out;
}

}  // namespace

PeFile BuildPe(std::uint16_t machine, bool pe32Plus, const std::vector<PeResource>& resources) {
    PeFile file;
    // An empty tree also means no section: the section count stays 0, and the directory entry and
    // the section header are left out.
    std::string tree = resources.empty() ? std::string() : BuildTree(resources, file.dataEntryAt);
    // The fixed fields plus sixteen directory entries of 8 bytes: 112 + 128 or 96 + 128.
    const std::size_t optionalSize = pe32Plus ? 240 : 224;

    std::string& out = file.bytes;
    out = "MZ";
    out.resize(0x3c, '\0');
    PutLittleEndian(out, kLfanew, 4);
    file.lfanew = out.size();
    // The explicit length keeps the two zero bytes of the signature.
    out += std::string("PE\0\0", 4);
    PutLittleEndian(out, machine, 2);
    PutLittleEndian(out, tree.empty() ? 0 : 1, 2);
    out.append(12, '\0');
    PutLittleEndian(out, static_cast<std::uint32_t>(optionalSize), 2);
    PutLittleEndian(out, 0x0102, 2);

    std::string optional;
    PutLittleEndian(optional, pe32Plus ? 0x20b : 0x10b, 2);
    optional.resize(pe32Plus ? 108 : 92, '\0');
    PutLittleEndian(optional, 16, 4);
    optional.resize(optionalSize, '\0');
    if (!tree.empty()) {
        std::string entry;
        PutLittleEndian(entry, kSectionRva, 4);
        PutLittleEndian(entry, static_cast<std::uint32_t>(tree.size()), 4);
        // The resource directory is the third entry, hence 16 bytes in. Replacing exactly 8 bytes
        // keeps the header's size.
        optional.replace((pe32Plus ? 112 : 96) + 16, 8, entry);
    }
    out += optional;

    file.sectionHeaderAt = out.size();
    if (!tree.empty()) {
        const std::size_t rawSize = (tree.size() + 0x1ff) / 0x200 * 0x200;
        out += std::string(".rsrc\0\0\0", 8);
        PutLittleEndian(out, static_cast<std::uint32_t>(tree.size()), 4);
        PutLittleEndian(out, kSectionRva, 4);
        PutLittleEndian(out, static_cast<std::uint32_t>(rawSize), 4);
        PutLittleEndian(out, kSectionFileAt, 4);
        out.append(12, '\0');
        PutLittleEndian(out, 0x40000040u, 4);
        // Fills the gap after the headers, so that the tree starts where the section header says.
        out.resize(kSectionFileAt, '\0');
        file.resourcesAt = out.size();
        for (auto& at : file.dataEntryAt) at += file.resourcesAt;
        out += tree;
        out.resize(kSectionFileAt + rawSize, '\0');
    }
    return file;
}

// Replaces as many bytes as it writes, so later offsets stay valid. The field must lie wholly
// inside `bytes`, as one that runs over the end would lengthen the string.
void Patch(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    std::string field;
    PutLittleEndian(field, value, width);
    bytes.replace(at, static_cast<std::size_t>(width), field);
}

}  // namespace tovi::test
