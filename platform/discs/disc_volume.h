#pragma once
// What a CD image tells of itself from its ISO 9660 volume descriptors: how its sectors are
// laid out in the file, and the volume label and serial number Windows gives the disc. The
// label and serial are chosen and computed as Wine does for a real CD: the descriptor of the
// highest type before the set's terminator (a Joliet one over the primary one), its label
// (UCS-2 for Joliet, else 32 bytes), and the serial from the descriptor's byte sums.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/byte_source.h"

namespace tovi::platform {

struct DiscVolume {
    // 2048-byte sectors from the file's first byte, as an ISO 9660 file holds them: the kernel
    // mounts such an image from a loop device. Otherwise the sectors are raw (2352 bytes with
    // their headers, as .bin, .mdf and many .img hold them) or follow a header (.nrg).
    bool cooked = false;
    std::string label;  // UTF-8, without the blanks that pad it
    std::uint32_t serial = 0;
};

// nullopt when no ISO 9660 volume is found in any layout a CD image has.
std::optional<DiscVolume> ReadDiscVolume(const ByteSource& image);

}  // namespace tovi::platform
