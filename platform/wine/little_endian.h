#pragma once
// Little-endian fields of a block read from a file. A field past the block's end reads as 0, so
// a reader that checked the block's length can never read outside it.

#include <cstdint>
#include <string_view>

namespace tovi::platform {

inline std::uint32_t LittleEndianField(std::string_view block, std::size_t at, int width) {
    if (at > block.size() || block.size() - at < static_cast<std::size_t>(width)) return 0;
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(block[at + static_cast<std::size_t>(i)]);
    return value;
}

inline std::uint16_t U16(std::string_view block, std::size_t at) {
    return static_cast<std::uint16_t>(LittleEndianField(block, at, 2));
}

inline std::uint32_t U32(std::string_view block, std::size_t at) {
    return LittleEndianField(block, at, 4);
}

}  // namespace tovi::platform
