// A CD image's volume descriptors, the user's file and any bytes. The input's first byte says
// how the rest is taken: as a whole image as it stands, or as the descriptors from sector 16 on,
// laid out in each of the layouts the image formats hold. The same descriptors give the same
// label and serial in every layout, only the ISO file's layout is cooked, and a label is
// well-formed UTF-8 without NUL or trailing blanks and no longer than its descriptor field allows.

#include <algorithm>

#include "fuzz_support.h"
#include "platform/core/byte_source.h"
#include "platform/discs/disc_volume.h"

namespace tovi::fuzz {
namespace {

constexpr std::size_t kBlock = 2048;
constexpr std::size_t kRawSector = 2352;
constexpr std::size_t kDescriptorSector = 16;
// A primary label is 32 bytes of CP932, each at most 3 bytes of UTF-8; a Joliet one 16
// characters of the Basic Multilingual Plane.
constexpr std::size_t kMostLabelBytes = 32 * 3;

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = at(i);
        std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if ((at(i + k) & 0xC0) != 0x80) return false;
            c = (c << 6) | (at(i + k) & 0x3F);
        }
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::optional<platform::DiscVolume> VolumeOf(const std::string& image) {
    platform::MemoryBytes bytes(image);
    auto volume = platform::ReadDiscVolume(bytes);
    if (!volume) return volume;
    const std::string& label = volume->label;
    Require(IsUtf8(label), "a label is UTF-8");
    Require(label.find('\0') == std::string::npos, "a label holds no NUL");
    Require(label.empty() || label.back() != ' ', "a label has no trailing blanks");
    Require(label.size() <= kMostLabelBytes, "a label stays within its field");
    Require(image.find("CD001") != std::string::npos, "a volume is found only where one is");
    return volume;
}

// The descriptors as sectors of a layout: `before` bytes of nothing, then each 2048-byte sector
// (sectors 0 to 15 empty) in `size` bytes, its data after `header` bytes.
std::string Laid(std::string_view descriptors, std::size_t before, std::size_t size,
                 std::size_t header, bool raw) {
    const std::size_t sectors = kDescriptorSector + (descriptors.size() + kBlock - 1) / kBlock;
    std::string image(before + sectors * size, '\0');
    for (std::size_t n = 0; n < sectors; ++n) {
        char* sector = image.data() + before + n * size;
        if (raw) {
            static constexpr std::string_view kSync(
                "\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00", 12);
            std::copy(kSync.begin(), kSync.end(), sector);
            sector[15] = header == 16 ? 1 : 2;
        }
        if (n < kDescriptorSector) continue;
        std::string_view data = descriptors.substr((n - kDescriptorSector) * kBlock, kBlock);
        std::copy(data.begin(), data.end(), sector + header);
    }
    // A cut last sector stays cut, so a descriptor may end with the file.
    std::size_t end = before + kDescriptorSector * size + header;
    if (!descriptors.empty())
        end += (descriptors.size() - 1) / kBlock * size + (descriptors.size() - 1) % kBlock + 1;
    image.resize(end);
    return image;
}

bool SameVolume(const std::optional<platform::DiscVolume>& a,
                const std::optional<platform::DiscVolume>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->label == b->label && a->serial == b->serial);
}

bool IsMarked(std::string_view sector) {
    return sector.size() >= 6 && sector.substr(1, 5) == "CD001";
}

// A whole descriptor that is taken: neither the set's terminator nor its boot record (type 0).
bool IsTakenDescriptor(std::string_view sector) {
    return sector.size() >= kBlock && IsMarked(sector) && sector[0] != '\0' && sector[0] != '\xFF';
}

}  // namespace
}  // namespace tovi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi::fuzz;
    const std::string_view bytes = Bytes(data, size);
    if (bytes.empty() || bytes.front() == '\0') {
        // A whole image, as a real one begins: with its system area's nothing.
        auto volume = VolumeOf(std::string(bytes));
        const std::string_view sixteen =
            bytes.substr(std::min(bytes.size(), kDescriptorSector * kBlock));
        if (IsTakenDescriptor(sixteen))
            Require(volume && volume->cooked, "a volume in 2048-byte sectors is cooked");
        if (volume && volume->cooked) Require(IsMarked(sixteen), "only an ISO file is cooked");
        return 0;
    }
    const std::string_view descriptors = bytes.substr(1);
    // As in a whole image: a volume at sector 16 is cooked; where sector 16 holds none, the
    // reader looks in the other layouts, and raw sectors within the descriptors' own bytes may
    // show one, which is not.
    auto cooked = VolumeOf(Laid(descriptors, 0, kBlock, 0, false));
    if (IsTakenDescriptor(descriptors))
        Require(cooked && cooked->cooked, "an ISO file's volume is found, cooked");
    if (cooked && cooked->cooked) Require(IsMarked(descriptors), "only an ISO file is cooked");
    // Where sector 16 holds no volume, the reader looks for one in the other layouts, and the
    // descriptors' own bytes may then show one: only a volume at 16 must read alike everywhere.
    const std::string layouts[] = {
        Laid(descriptors, 0, kRawSector, 16, true),          // .bin: raw mode 1
        Laid(descriptors, 0, kRawSector, 24, true),          // raw mode 2 form 1
        Laid(descriptors, 150 * kBlock, kBlock, 0, false)};  // .nrg: after the first pause
    for (const auto& image : layouts) {
        auto other = VolumeOf(image);
        if (IsMarked(descriptors))
            Require(SameVolume(cooked, other), "every layout gives the same label and serial");
        if (other) Require(!other->cooked, "only the ISO file's layout is cooked");
    }
    // Mode 2 sectors without their sync and header: the descriptors' bytes may also read as
    // raw sectors there, so only the label's own rules hold.
    if (auto other = VolumeOf(Laid(descriptors, 0, 2336, 8, false)))
        Require(!other->cooked, "only the ISO file's layout is cooked");
    return 0;
}
