/*
 * Checks ReadFirstIcon by building program images, reading an icon from them and decoding it to
 * sizes and colours. Image, Group and WithImages make the resources, BuildPe turns them into a
 * file, and IconOf reads and decodes the result. The colours tell which image resource was really
 * used. Later tests damage a good file field by field and byte by byte, and count how much is read
 * from a file that claims to be huge.
 */
#include "platform/wine/pe_icon.h"

#include <gtest/gtest.h>

#include "icon_decode.h"
#include "icon_file.h"
#include "pe_builder.h"
#include "platform/wine/little_endian.h"
#include "platform/wine/pe_image.h"

namespace tovi::platform {
namespace {

using test::BuildPe;
using test::DecodedImage;
using test::IconGroup;
using test::IconPart;
using test::PeResource;
using test::SolidIconImage;

// Opaque colours in the 0xAARRGGBB order that SolidIconImage takes.
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kGreen = 0xff00ff00;
constexpr QRgb kBlue = 0xff0000ff;

PeResource Image(std::uint16_t id, int size, QRgb colour) {
    return {test::kIconResource, std::nullopt, id, SolidIconImage(size, colour)};
}

// The images made here only supply the sizes and lengths of the group's entries; their pixels are
// not stored. A group can therefore name an id that no image resource has.
PeResource Group(std::optional<std::u16string> name, std::uint16_t id,
                 const std::vector<std::pair<std::uint16_t, int>>& images) {
    std::vector<IconPart> parts;
    for (auto [imageId, size] : images) parts.push_back({size, SolidIconImage(size, 0), imageId});
    return {test::kIconGroupResource, std::move(name), id, IconGroup(parts)};
}

// Images 1 and 2 red (16 and 32 pixels), 3 green, 4 blue; the groups follow.
std::vector<PeResource> WithImages(std::vector<PeResource> groups) {
    // The images come first, so their data entries have the indices 0 to 3 and the first group has
    // 4.
    std::vector<PeResource> all = {Image(1, 16, kRed), Image(2, 32, kRed), Image(3, 16, kGreen),
                                   Image(4, 48, kBlue)};
    all.insert(all.end(), groups.begin(), groups.end());
    return all;
}

// No icon gives an empty list, which the tables write as {}.
std::vector<DecodedImage> IconOf(const std::string& file) {
    MemoryBytes bytes(file);
    auto ico = ReadFirstIcon(bytes);
    return ico ? test::DecodeIcon(*ico) : std::vector<DecodedImage>{};
}

const std::vector<DecodedImage> kRedIcon = {{{16, 16}, kRed}, {{32, 32}, kRed}};

TEST(PeIconTest, TheFirstIconIsTheFirstNamedGroupElseTheLowestIdWithTheImagesItNames) {
    struct Case {
        const char* what;
        std::vector<PeResource> groups;
        std::vector<DecodedImage> want;
    };
    // The named group is given second but must win over id 1. In the case after it the file stores
    // id 7 before id 3, so taking the first numbered entry would give the blue image.
    const Case cases[] = {
        {"one group", {Group({}, 1, {{1, 16}, {2, 32}})}, kRedIcon},
        {"a named group before a lower id",
         {Group({}, 1, {{1, 16}, {2, 32}}), Group(u"MAINICON", 0, {{3, 16}})},
         {{{16, 16}, kGreen}}},
        {"ids stored out of order",
         {Group({}, 7, {{4, 48}}), Group({}, 3, {{1, 16}, {2, 32}})},
         kRedIcon},
        {"an image the file lacks is left out",
         {Group({}, 1, {{1, 16}, {99, 32}, {2, 32}})},
         kRedIcon},
        {"only missing images", {Group({}, 1, {{98, 16}, {99, 32}})}, {}},
        {"no group", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconOf(BuildPe(test::kI386, false, WithImages(c.groups)).bytes), c.want)
            << c.what;
    }
    EXPECT_EQ(IconOf(BuildPe(test::kAmd64, true, {}).bytes), std::vector<DecodedImage>{})
        << "no resources";
}

TEST(PeIconTest, LyingFieldsAndCutFilesGiveNoIconAndNothingOutsideTheFileIsRead) {
    // Resources 0 to 3 are the images, 4 the group.
    const test::PeFile file =
        BuildPe(test::kI386, false, WithImages({Group({}, 1, {{1, 16}, {2, 32}})}));
    const std::size_t groupEntry = file.dataEntryAt[4];
    // The data entry holds a loaded address, so the section's 0x1000 is taken off to get an offset
    // in the tree. Here the group's address is 0x5050, which is 0x4050 in the tree and 0x4250 in
    // the file.
    const std::size_t groupData = file.resourcesAt + (U32(file.bytes, groupEntry) - 0x1000);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        int width;
        std::vector<DecodedImage> want;
    };
    // A bad length for one image loses only that image, while a bad group, table or directory
    // loses the whole icon. In the group, the kind is at 2 and the image count at 4. In the
    // section header, the size in the file is at 16 and its offset at 20. The directory entry lies
    // after 24 bytes of signature and file header, 96 fixed bytes of the optional header and two
    // 8-byte entries.
    const Case cases[] = {
        {"group size beyond the section", groupEntry + 4, 0xffffffffu, 4, {}},
        {"group address beyond the section", groupEntry, 0x7ffffff0u, 4, {}},
        {"image size beyond the section",
         file.dataEntryAt[0] + 4,
         0xfffffff0u,
         4,
         {{{32, 32}, kRed}}},
        {"group counts more images than it holds", groupData + 4, 0xffff, 2, kRedIcon},
        {"a cursor group", groupData + 2, 2, 2, {}},
        {"type table counts more entries than the file holds",
         file.resourcesAt + 14,
         0xffff,
         2,
         {}},
        {"section said larger than the file", file.sectionHeaderAt + 16, 0x7fffffffu, 4, kRedIcon},
        {"section data beyond the end of the file", file.sectionHeaderAt + 20, 0x7fff0000u, 4, {}},
        {"resource directory outside every section",
         file.lfanew + 24 + 96 + 16,
         0x90000000u,
         4,
         {}},
    };
    for (const auto& c : cases) {
        std::string bytes = file.bytes;
        test::Patch(bytes, c.at, c.value, c.width);
        EXPECT_EQ(IconOf(bytes), c.want) << c.what;
    }

    EXPECT_EQ(IconOf(file.bytes), kRedIcon);
    // Tries each shorter length of the file. An icon may still come out, for instance when only
    // the padding at the end is gone, so just its size is checked.
    for (std::size_t n = 0; n < file.bytes.size(); ++n) {
        MemoryBytes cut(std::string_view(file.bytes).substr(0, n));
        auto ico = ReadFirstIcon(cut);
        if (ico) {
            EXPECT_LE(ico->size(), file.bytes.size()) << "cut at " << n;
        }
    }
    // Spoils one byte at a time in a fresh copy. Many bytes are only pixels, so here too an icon
    // may result.
    for (std::size_t n = 0; n < file.bytes.size(); ++n) {
        std::string spoilt = file.bytes;
        spoilt[n] = '\xff';
        MemoryBytes bytes(spoilt);
        auto ico = ReadFirstIcon(bytes);
        if (ico) {
            EXPECT_LE(ico->size(), file.bytes.size()) << "byte " << n;
        }
    }
}

// A file that claims to be 1 GiB: its first bytes are the built image, the rest zeros.
class LargeFile final : public ByteSource {
public:
    explicit LargeFile(std::string head) : head_(std::move(head)) {}
    std::uint64_t Size() const override { return 1ull << 30; }
    std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const override {
        // Comparing with what is left after `offset` avoids the sum offset + count, which could
        // wrap round. The first test keeps the subtraction from going below zero.
        if (offset > Size() || count > Size() - offset) return std::nullopt;
        // Counts the bytes asked for, including zeros past the head, so reading the empty part of
        // the section shows up in the total.
        read_ += count;
        std::string out(count, '\0');
        for (std::size_t i = 0; i < count && offset + i < head_.size(); ++i)
            out[i] = head_[offset + i];
        return out;
    }
    std::uint64_t BytesRead() const { return read_; }

private:
    std::string head_;
    // Mutable because Read is const and still has to count.
    mutable std::uint64_t read_ = 0;
};

TEST(PeIconTest, ALargeProgramIsReadOnlyInItsHeadersTablesAndIcon) {
    test::PeFile file = BuildPe(test::kI386, false, WithImages({Group({}, 1, {{1, 16}, {2, 32}})}));
    // The section still fits in the claimed 1 GiB, so a check against the file's size does not
    // shorten it.
    test::Patch(file.bytes, file.sectionHeaderAt + 16, 0x30000000u, 4);  // a 768 MiB section
    LargeFile large(file.bytes);
    auto ico = ReadFirstIcon(large);
    ASSERT_TRUE(ico);
    EXPECT_EQ(test::DecodeIcon(*ico), kRedIcon);
    // The built image is only 17408 bytes, so the limit leaves room for repeated reads but not for
    // loading the section.
    EXPECT_LT(large.BytesRead(), 64u * 1024);
}

}  // namespace
}  // namespace tovi::platform
