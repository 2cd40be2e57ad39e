/*
 * Checks how ReadPeImage recognises a program and its machine from built, patched and cut headers,
 * and how FileOffsetOf turns a loaded address into a file offset. The second test fills in a
 * PeImage by hand, so it does not depend on the header reader.
 */
#include "platform/wine/pe_image.h"

#include <gtest/gtest.h>

#include "icon_file.h"
#include "pe_builder.h"

namespace tovi::platform {
namespace {

using test::BuildPe;
using test::Patch;

// A DOS header that points to 0x40, where "NE" stands instead of "PE"; the rest is zeros.
std::string WithNeHeader() {
    std::string bytes = "MZ";
    bytes.resize(0x3c, '\0');
    test::PutLittleEndian(bytes, 0x40, 4);
    bytes += "NE";
    bytes.resize(0x80, '\0');
    return bytes;
}

// Works on its own copy, so the table can spoil one good file in several ways.
std::string Patched(std::string bytes, std::size_t at, std::uint32_t value, int width) {
    Patch(bytes, at, value, width);
    return bytes;
}

TEST(PeImageTest, TellsAWindowsProgramAndItsMachineFromItsHeaders) {
    const std::string i386 = BuildPe(test::kI386, false, {}).bytes;
    const test::PeFile amd64 = BuildPe(test::kAmd64, true, {});
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<Machine> want;
    };
    // The optional header starts 24 bytes after the PE signature begins; the cut case keeps 100 of
    // its 240 bytes.
    const Case cases[] = {
        {"32-bit", i386, Machine::I386},
        {"64-bit", amd64.bytes, Machine::Amd64},
        {"ARM64", BuildPe(0xaa64, true, {}).bytes, Machine::Other},
        {"16-bit", WithNeHeader(), Machine::Win16},
        {"DOS program", "MZ" + std::string(62, '\0'), std::nullopt},
        {"no MZ",
         "\x7f"
         "ELF" +
             amd64.bytes.substr(4),
         std::nullopt},
        {"empty", "", std::nullopt},
        {"bad signature", Patched(amd64.bytes, amd64.lfanew, 'X', 1), std::nullopt},
        {"unknown optional header", Patched(amd64.bytes, amd64.lfanew + 24, 0x999, 2),
         std::nullopt},
        {"header beyond the end", Patched(amd64.bytes, 0x3c, 0xfffffff0u, 4), std::nullopt},
        {"optional header cut", amd64.bytes.substr(0, amd64.lfanew + 24 + 100), std::nullopt},
    };
    for (const auto& c : cases) {
        MemoryBytes bytes(c.bytes);
        auto image = ReadPeImage(bytes);
        // Stops the test on a mismatch, so `want` is only read below when it holds a value.
        ASSERT_EQ(image.has_value(), c.want.has_value()) << c.what;
        if (image) {
            EXPECT_EQ(image->machine, *c.want) << c.what;
        }
    }
}

TEST(PeImageTest, AddressesMapIntoASectionsFileDataOnly) {
    PeImage image;
    // Each section gives its address, size in memory, file offset and size in the file. The first
    // has 0x300 bytes in memory but 0x200 in the file, so 0x1200 has no file data.
    image.sections = {{0x1000, 0x300, 0x400, 0x200}, {0x2000, 0x100, 0x800, 0x100}};
    EXPECT_EQ(FileOffsetOf(image, 0x1000, 0x200), 0x400u);
    EXPECT_EQ(FileOffsetOf(image, 0x1010, 4), 0x410u);
    EXPECT_EQ(FileOffsetOf(image, 0x2000, 0x100), 0x800u);
    EXPECT_EQ(FileOffsetOf(image, 0x11f0, 0x20), std::nullopt);  // runs past the file data
    EXPECT_EQ(FileOffsetOf(image, 0x1200, 1), std::nullopt);     // only in memory
    // The range reaches into the section but starts one byte before it.
    EXPECT_EQ(FileOffsetOf(image, 0xfff, 4), std::nullopt);
    // Address plus size would wrap round to 0xfff and seem to fit.
    EXPECT_EQ(FileOffsetOf(image, 0x1000, 0xffffffffffffffffull), std::nullopt);
}

}  // namespace
}  // namespace tovi::platform
