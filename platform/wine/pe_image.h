#pragma once
// The headers of a Windows program: whether a file is one, which processor it is built for (so
// the launcher knows whether it needs 32-bit Wine) and where its sections and resources lie.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/byte_source.h"

namespace tovi::platform {

enum class Machine {
    I386,   // 32-bit x86
    Amd64,  // 64-bit x86
    Win16,  // a 16-bit Windows program ("NE" header); Wine runs it as a 32-bit one
    Other,
};

struct PeSection {
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawOffset = 0;
    std::uint32_t rawSize = 0;
};

struct PeImage {
    Machine machine = Machine::Other;
    std::uint32_t resourceRva = 0;  // 0 when the program has no resources
    std::vector<PeSection> sections;
};

// A file that begins with "MZ" and whose header at e_lfanew is a complete PE header (signature,
// file header and an optional header of a known kind) or an "NE" header; nullopt for anything
// else. Reads the headers only.
std::optional<PeImage> ReadPeImage(const ByteSource& bytes);

// True for a program that runs only under 32-bit Wine.
bool NeedsWine32(Machine machine);

// Where `size` bytes at the image address `rva` lie in the file; nullopt when they do not lie
// wholly inside the file data of one section.
std::optional<std::uint64_t> FileOffsetOf(const PeImage& image, std::uint64_t rva,
                                          std::uint64_t size);

}  // namespace tovi::platform
