// "<title>.Disc", a game's disc image, as a crash, the user or another build may have left it.
// A file read as an image path is exactly what writing that path gives; any path written reads
// back as itself; and what is read is one absolute path, without line feed or NUL, that fits
// the file.

#include "fuzz_support.h"
#include "launcher/catalogue/disc_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    const std::string_view bytes = Bytes(data, size);
    const disc_file::Content content = disc_file::Parse(bytes);
    Require(content.problem == disc_file::Problem::None ||
                content.problem == disc_file::Problem::Malformed,
            "bytes read are a path or malformed");
    if (content.problem == disc_file::Problem::None) {
        const std::string& path = content.imagePath;
        Require(!path.empty() && path.front() == '/', "an image path is absolute");
        Require(path.find_first_of(std::string_view("\n\0", 2)) == std::string::npos,
                "an image path holds no line feed or NUL");
        Require(disc_file::Format(path) == std::string(bytes),
                "a path read is what it was written as");
    } else {
        Require(content.imagePath.empty(), "a malformed file gives no path");
    }
    if (auto written = disc_file::Format(bytes)) {
        Require(written->size() <= disc_file::kMostBytes, "a written path fits the file");
        const disc_file::Content back = disc_file::Parse(*written);
        Require(back.problem == disc_file::Problem::None && back.imagePath == bytes,
                "a path written reads back as itself");
    }
    return 0;
}
