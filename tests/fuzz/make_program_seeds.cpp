// Writes the Windows program reader's seeds into a folder: small programs of our own with and
// without icons, built as the tests build them.
#include <fstream>
#include <iostream>

#include "tests/wine/icon_file.h"
#include "tests/wine/pe_builder.h"

namespace {

using namespace tovi::test;

PeResource Image(std::uint16_t id, int size, std::uint32_t argb) {
    return {kIconResource, std::nullopt, id, SolidIconImage(size, argb)};
}

PeResource Group(std::optional<std::u16string> name, std::uint16_t id,
                 const std::vector<std::pair<std::uint16_t, int>>& images) {
    std::vector<IconPart> parts;
    // Each pair is an id, then a size: {2, 8} names image 2 of size 8. The image built here goes
    // only to IconGroup; the icon resources come from Image.
    for (auto [imageId, size] : images) parts.push_back({size, SolidIconImage(size, 0), imageId});
    return {kIconGroupResource, std::move(name), id, IconGroup(parts)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_program_seeds FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    // Image 9 in the unnamed group has no resource of its own, so the seeds with icons also hold a
    // group that points to a missing image.
    const std::vector<PeResource> icons = {Image(1, 4, 0xffff0000), Image(2, 8, 0xff00ff00),
                                           Group(u"MAIN", 7, {{1, 4}, {2, 8}}),
                                           Group(std::nullopt, 3, {{2, 8}, {9, 16}})};
    const std::pair<const char*, std::string> seeds[] = {
        {"pe32_icons.exe", BuildPe(kI386, false, icons).bytes},
        {"pe64_icons.exe", BuildPe(kAmd64, true, icons).bytes},
        {"pe64_plain.exe", BuildPe(kAmd64, true, {}).bytes},
    };
    for (const auto& [name, bytes] : seeds) {
        // The folder must exist, as ofstream creates none; binary mode keeps 0x0A bytes unchanged.
        std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
        out << bytes;
        // A failed open is caught here too, since the stream stays failed.
        if (!out) return 1;
    }
    return 0;
}
