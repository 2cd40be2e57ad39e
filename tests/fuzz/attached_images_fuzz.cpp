// "Tovi.images", the record of the disc images attached now, as a crash or another build may
// have left it. The images read from it, written again, read back the same; what is written is
// one IMAGE line an image with no lower-case letter in it; every image read has its file and
// mount point, and a wine letter only from D to Q.

#include <algorithm>

#include "fuzz_support.h"
#include "platform/discs/attached_images.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    const auto images = platform::ParseAttachedImages(Bytes(data, size));
    for (const auto& image : images) {
        Require(!image.image.empty() && !image.mountPoint.empty(),
                "an image has its file and its mount point");
        Require(image.wineLetter == 0 || (image.wineLetter >= 'D' && image.wineLetter <= 'Q'),
                "a wine letter is one from D to Q");
        Require(image.keeper.pid >= 0, "a keeper's pid is never negative");
    }
    const std::string written = platform::FormatAttachedImages(images);
    Require(std::count(written.begin(), written.end(), '\n') ==
                static_cast<std::ptrdiff_t>(images.size()),
            "one line an image");
    Require(
        std::none_of(written.begin(), written.end(), [](char c) { return c >= 'a' && c <= 'z'; }),
        "the record holds no lower-case letter");
    Require(platform::ParseAttachedImages(written) == images, "the record reads back the same");
    return 0;
}
