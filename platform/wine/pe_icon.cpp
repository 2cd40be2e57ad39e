#include "pe_icon.h"

#include <algorithm>
#include <map>
#include <vector>

#include "little_endian.h"
#include "pe_image.h"
#include "pe_resources.h"

namespace tovi::platform {
namespace {

constexpr std::uint16_t kIconType = 3;        // one image of an icon
constexpr std::uint16_t kIconGroupType = 14;  // an icon: the list of its images
constexpr std::size_t kGroupHeaderSize = 6;
constexpr std::size_t kGroupEntrySize = 14;  // as stored in the program
constexpr std::size_t kFileEntrySize = 16;   // as written to an .ico file
// Far above any real icon (a 256 x 256 true-colour image is about 270 KB); a file that claims
// more is not read.
constexpr std::uint32_t kMaxImageSize = 4u << 20;
constexpr std::size_t kMaxIconSize = 16u << 20;

void PutLittleEndian(std::string& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The numbered images by id; the first entry wins for a repeated id.
std::map<std::uint16_t, ResourceEntry> Images(const PeResources& resources) {
    std::map<std::uint16_t, ResourceEntry> images;
    auto type = resources.Type(kIconType);
    if (!type) return images;
    for (const auto& e : resources.Table(type->offset))
        if (!e.named) images.emplace(e.id, e);
    return images;
}

}  // namespace

std::optional<std::string> ReadFirstIcon(const ByteSource& bytes) {
    auto image = ReadPeImage(bytes);
    if (!image) return std::nullopt;
    PeResources resources(bytes, *image);
    auto groupType = resources.Type(kIconGroupType);
    auto first = groupType ? PeResources::First(resources.Table(groupType->offset)) : std::nullopt;
    auto groupData = first ? resources.Data(*first) : std::nullopt;
    if (!groupData || groupData->size < kGroupHeaderSize) return std::nullopt;
    const std::size_t groupSize =
        std::min<std::size_t>(groupData->size, kGroupHeaderSize + 0xffff * kGroupEntrySize);
    auto group = bytes.Read(groupData->offset, groupSize);
    if (!group || U16(*group, 2) != 1) return std::nullopt;  // 1: an icon, not a cursor

    const std::size_t listed = U16(*group, 4);
    const std::size_t stored = (group->size() - kGroupHeaderSize) / kGroupEntrySize;
    const auto images = Images(resources);

    struct Picked {
        std::string_view head;  // width, height, colours, reserved, planes, depth
        std::string pixels;
    };
    std::vector<Picked> picked;
    std::size_t total = 0;
    for (std::size_t i = 0; i < listed && i < stored; ++i) {
        const std::string_view entry =
            std::string_view(*group).substr(kGroupHeaderSize + i * kGroupEntrySize);
        auto found = images.find(U16(entry, 12));
        auto data = found != images.end() ? resources.Data(found->second) : std::nullopt;
        if (!data) continue;
        const std::uint32_t size = data->size;
        if (size == 0 || size > kMaxImageSize || total + size > kMaxIconSize) continue;
        auto pixels = bytes.Read(data->offset, size);
        if (!pixels) continue;
        total += size;
        picked.push_back({entry.substr(0, 8), std::move(*pixels)});
    }
    if (picked.empty()) return std::nullopt;

    std::string ico;
    PutLittleEndian(ico, 0, 2);
    PutLittleEndian(ico, 1, 2);
    PutLittleEndian(ico, static_cast<std::uint32_t>(picked.size()), 2);
    std::size_t offset = kGroupHeaderSize + picked.size() * kFileEntrySize;
    for (const auto& p : picked) {
        ico.append(p.head);
        PutLittleEndian(ico, static_cast<std::uint32_t>(p.pixels.size()), 4);
        PutLittleEndian(ico, static_cast<std::uint32_t>(offset), 4);
        offset += p.pixels.size();
    }
    for (const auto& p : picked) ico += p.pixels;
    return ico;
}

}  // namespace tovi::platform
