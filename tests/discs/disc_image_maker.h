#pragma once
// Real CD images for the tests, made by genisoimage (Debian: genisoimage), and the same sectors
// laid out as the other formats hold them.

#include <map>
#include <string>

namespace tovi::test {

// Makes an ISO 9660 image at `image` with the volume label `label` and the files (name and
// bytes) in its top folder, with Joliet names when asked. Empty when it was made, else why not
// (a reason to skip).
std::string MakeIsoImage(const std::string& image, const std::string& label,
                         const std::map<std::string, std::string>& files, bool joliet = false);

// The image's 2048-byte sectors as raw 2352-byte mode 1 sectors (sync, header, data, and room
// for the error codes), as a .bin file holds them.
void WriteRawImage(const std::string& iso, const std::string& raw);

// The image after `pause` bytes of nothing, as a Nero image keeps its first track's pause.
void WriteWithPause(const std::string& iso, const std::string& image, std::size_t pause);

}  // namespace tovi::test
