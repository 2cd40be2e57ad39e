// The Windows program reader on any bytes: its headers, where their addresses lie, and the
// first icon. An icon comes only from a program and is a whole .ico file: its images follow
// its directory one after the other and end where the file ends.

#include "fuzz_support.h"
#include "platform/wine/little_endian.h"
#include "platform/wine/pe_icon.h"
#include "platform/wine/pe_image.h"
#include "platform/wine/wine_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    using platform::U16;
    using platform::U32;
    const std::string_view bytes = Bytes(data, size);
    const platform::MemoryBytes source(bytes);

    auto image = platform::ReadPeImage(source);
    if (image) {
        Require(image->sections.size() <= 96, "no more sections than the loader takes");
        // Where `count` bytes at `rva` are found, they lie wholly in one section's file data.
        auto probe = [&](std::uint64_t rva, std::uint64_t count) {
            auto at = platform::FileOffsetOf(*image, rva, count);
            if (!at) return;
            bool inside = false;
            for (const auto& t : image->sections)
                inside = inside || (*at >= t.rawOffset &&
                                    *at + count <= t.rawOffset + std::uint64_t{t.rawSize});
            Require(inside, "an address maps into a section's file data");
        };
        for (const auto& s : image->sections)
            for (std::uint64_t count : {1, 16}) {
                probe(s.virtualAddress, count);
                probe(std::uint64_t{s.virtualAddress} + s.rawSize - 1, count);
            }
        probe(image->resourceRva, 16);
    }

    FuzzEnv env;
    const std::string path = std::string(kProgramFolder) + "game.exe";
    env.files.AddFile(path, std::string(bytes));
    Require(platform::IsWindowsProgramFile(env.files, path) == image.has_value(),
            "a file is a program exactly when its headers are read");

    auto ico = platform::ReadFirstIcon(source);
    if (!ico) return 0;
    Require(image.has_value(), "an icon comes only from a program");
    const std::size_t count = U16(*ico, 4);
    Require(U16(*ico, 0) == 0 && U16(*ico, 2) == 1 && count > 0, "an icon file's directory");
    std::size_t next = 6 + 16 * count;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view entry = std::string_view(*ico).substr(6 + 16 * i, 16);
        Require(U32(entry, 12) == next && U32(entry, 8) > 0, "each image follows the one before");
        next += U32(entry, 8);
    }
    Require(next == ico->size(), "the last image ends the file");
    return 0;
}
