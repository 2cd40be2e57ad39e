#include "disc_volume.h"

#include <array>
#include <string_view>

#include "platform/core/cp932.h"

namespace tovi::platform {
namespace {

constexpr std::size_t kBlock = 2048;
constexpr std::uint64_t kFirstDescriptor = 16;
// Wine looks at the descriptors in the four sectors from 16 on.
constexpr std::uint64_t kDescriptorsLooked = 4;

// Where sector n's 2048 bytes of data lie in the file.
struct Layout {
    std::uint64_t start;       // bytes before sector 0
    std::uint64_t sectorSize;  // bytes a sector takes in the file
    std::uint64_t dataOffset;  // bytes of header before a sector's data

    std::uint64_t At(std::uint64_t sector) const {
        return start + sector * sectorSize + dataOffset;
    }
};

// A raw sector begins with the sync pattern, then its address and its mode: mode 1 has its data
// after the 16-byte header, mode 2 form 1 after a further 8-byte subheader.
std::optional<std::uint64_t> RawDataOffset(const ByteSource& image, std::uint64_t sectorStart) {
    static constexpr std::string_view kSync("\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00", 12);
    auto header = image.Read(sectorStart, 16);
    if (!header || std::string_view(*header).substr(0, 12) != kSync) return std::nullopt;
    if ((*header)[15] == 1) return 16;
    if ((*header)[15] == 2) return 24;
    return std::nullopt;
}

bool HoldsVolume(const ByteSource& image, const Layout& layout) {
    auto descriptor = image.Read(layout.At(kFirstDescriptor), 6);
    return descriptor && descriptor->substr(1, 5) == "CD001";
}

std::optional<Layout> FindLayout(const ByteSource& image) {
    // A Nero image may keep the 150 sectors of the first track's pause before its data.
    for (std::uint64_t pause : {0, 150}) {
        for (std::uint64_t size : {2048, 2352, 2448, 2336}) {
            Layout layout{pause * size, size, 0};
            if (size == 2336) {
                layout.dataOffset = 8;  // mode 2 sectors without sync and header
            } else if (size != kBlock) {
                auto offset = RawDataOffset(image, layout.At(kFirstDescriptor));
                if (!offset) continue;
                layout.dataOffset = *offset;
            }
            if (HoldsVolume(image, layout)) return layout;
        }
    }
    return std::nullopt;
}

bool IsJoliet(const std::string& d) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(d[i]); };
    return at(0x58) == 0x25 && at(0x59) == 0x2F &&
           (at(0x5A) == 0x40 || at(0x5A) == 0x43 || at(0x5A) == 0x45);
}

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string TrimBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A Joliet label: 16 UCS-2 characters, high byte first. Surrogates are dropped: a label of
// such characters is not worth a disc's refusal.
std::string JolietLabel(const std::string& d) {
    std::string label;
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint32_t c = (static_cast<unsigned char>(d[40 + 2 * i]) << 8) |
                          static_cast<unsigned char>(d[41 + 2 * i]);
        if (c == 0) break;
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        AppendUtf8(label, c);
    }
    return TrimBlanks(label);
}

// A primary label: 32 bytes, ASCII by the standard; Japanese discs that break it hold code page
// 932, which Windows here reads them in. Bytes that are neither are left out; the blanks
// before them are padding too.
std::string PrimaryLabel(const std::string& d) {
    std::string bytes = d.substr(40, 32);
    if (auto nul = bytes.find('\0'); nul != std::string::npos) bytes.resize(nul);
    bytes = TrimBlanks(bytes);
    if (auto text = Cp932ToUtf8(bytes)) return *text;
    std::string ascii;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F)
            ascii += c;
    return TrimBlanks(ascii);
}

// The byte sums of the descriptor in four lanes, the first lane highest, as Windows NT gives a
// CD's serial number.
std::uint32_t Serial(const std::string& d) {
    std::array<std::uint8_t, 4> sum{};
    for (std::size_t i = 0; i < kBlock; ++i) sum[i % 4] += static_cast<std::uint8_t>(d[i]);
    return (std::uint32_t{sum[0]} << 24) | (std::uint32_t{sum[1]} << 16) |
           (std::uint32_t{sum[2]} << 8) | sum[3];
}

}  // namespace

std::optional<DiscVolume> ReadDiscVolume(const ByteSource& image) {
    auto layout = FindLayout(image);
    if (!layout) return std::nullopt;
    std::optional<std::string> best;
    unsigned char bestType = 0;
    for (std::uint64_t n = 0; n < kDescriptorsLooked; ++n) {
        auto d = image.Read(layout->At(kFirstDescriptor + n), kBlock);
        if (!d) break;
        auto type = static_cast<unsigned char>((*d)[0]);
        if (type == 0xFF) break;  // the set's terminator
        if (type > bestType) {
            bestType = type;
            best = std::move(d);
        }
    }
    if (!best) return std::nullopt;
    DiscVolume volume;
    volume.cooked = layout->start == 0 && layout->sectorSize == kBlock;
    volume.label = IsJoliet(*best) ? JolietLabel(*best) : PrimaryLabel(*best);
    volume.serial = Serial(*best);
    return volume;
}

}  // namespace tovi::platform
