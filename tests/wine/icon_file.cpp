/*
 * Writes icon images and the two kinds of list that name them, as raw bytes appended to strings.
 * Both lists share a 6-byte header and a 12-byte entry head. IcoFile ends each entry with a 4-byte
 * offset and puts the images behind the table, while IconGroup ends it with a 2-byte id and leaves
 * the images to be stored elsewhere.
 */
#include "icon_file.h"

namespace tovi::test {
namespace {

// width, height, colours, reserved, planes, bits per pixel: the same in both kinds of list.
void PutEntryHead(std::string& out, const IconPart& part) {
    // One byte cannot hold 256, so 0 stands for it; a larger size would also come out as 0.
    PutLittleEndian(out, part.size >= 256 ? 0 : static_cast<std::uint32_t>(part.size), 1);
    PutLittleEndian(out, part.size >= 256 ? 0 : static_cast<std::uint32_t>(part.size), 1);
    PutLittleEndian(out, 0, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 32, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(part.image.size()), 4);
}

void PutListHeader(std::string& out, std::size_t count) {
    PutLittleEndian(out, 0, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(count), 2);
}

}  // namespace

// The low byte goes first: 0x1234 in two bytes is 34 12. A width above 4 would shift past the
// value's 32 bits.
void PutLittleEndian(std::string& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string SolidIconImage(int size, std::uint32_t argb) {
    const auto side = static_cast<std::uint32_t>(size);
    // The mask has one bit per pixel and its rows are padded to 4 bytes: 16 pixels take 4 bytes,
    // 48 take 8.
    const std::uint32_t maskRow = (side + 31) / 32 * 4;
    std::string out;
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, side, 4);
    PutLittleEndian(out, side * 2, 4);  // the colour image and the mask below it
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 32, 2);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, side * side * 4 + maskRow * side, 4);
    out.append(16, '\0');
    for (std::uint32_t i = 0; i < side * side; ++i) PutLittleEndian(out, argb, 4);
    out.append(maskRow * side, '\0');
    return out;
}

std::string IcoFile(const std::vector<IconPart>& parts) {
    std::string out;
    PutListHeader(out, parts.size());
    // Offsets count from the start of the file, so with two parts the first image lies at 6 + 32 =
    // 38.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * parts.size());
    for (const auto& p : parts) {
        PutEntryHead(out, p);
        PutLittleEndian(out, offset, 4);
        offset += static_cast<std::uint32_t>(p.image.size());
    }
    // The images must follow in the order of their entries, as the offsets were summed in that
    // order.
    for (const auto& p : parts) out += p.image;
    return out;
}

std::string IconGroup(const std::vector<IconPart>& parts) {
    std::string out;
    PutListHeader(out, parts.size());
    for (const auto& p : parts) {
        PutEntryHead(out, p);
        PutLittleEndian(out, p.id, 2);
    }
    return out;
}

}  // namespace tovi::test
