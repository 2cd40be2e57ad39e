#pragma once
// Icons made from scratch for the tests and the Windows test program: one-colour true-colour
// images, the way an .ico file and a program's resources hold them.

#include <cstdint>
#include <string>
#include <vector>

namespace tovi::test {

// Appends `value` in little-endian order, `width` bytes.
void PutLittleEndian(std::string& out, std::uint32_t value, int width);

// A square 32-bit image (a BITMAPINFOHEADER, the pixels bottom-up, an empty mask) of one
// colour, 0xAARRGGBB.
std::string SolidIconImage(int size, std::uint32_t argb);

struct IconPart {
    int size = 0;  // width and height; 256 is written as 0
    std::string image;
    std::uint16_t id = 0;  // for a program's icon group: the id of its image resource
};

// An .ico file holding the images.
std::string IcoFile(const std::vector<IconPart>& parts);
// A program's icon group resource naming the images by id.
std::string IconGroup(const std::vector<IconPart>& parts);

}  // namespace tovi::test
