// Text conversion between CP932 and UTF-8, and names becoming file names. Whatever decodes as
// CP932 encodes again and then round-trips exactly; whatever UTF-8 encodes as CP932 decodes
// again; a safe name joined to a folder stays one file name inside that folder.

#include "fuzz_support.h"
#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    const std::string_view bytes = Bytes(data, size);

    if (auto utf8 = platform::Cp932ToUtf8(bytes)) {
        auto cp932 = platform::Utf8ToCp932(*utf8);
        Require(cp932.has_value(), "decoded CP932 encodes again");
        Require(platform::Cp932ToUtf8(*cp932) == utf8, "re-encoded CP932 decodes the same");
    }
    if (auto cp932 = platform::Utf8ToCp932(bytes)) {
        auto utf8 = platform::Cp932ToUtf8(*cp932);
        Require(utf8.has_value(), "encoded UTF-8 decodes again");
        Require(platform::Utf8ToCp932(*utf8) == cp932, "decoded text encodes the same");
    }

    const std::string folder = "/tovi/G";
    if (auto path = platform::JoinSafe(folder, bytes, ".Log")) {
        Require(platform::IsSafeName(bytes), "only a safe name is joined");
        Require(path->compare(0, folder.size() + 1, folder + "/") == 0, "the folder stays first");
        const std::string name = path->substr(folder.size() + 1);
        Require(name.find('/') == std::string::npos && name.find('\0') == std::string::npos,
                "the name is one file name");
        Require(name != ".Log" || bytes.empty(), "an empty name is only the suffix");
    }
    if (auto path = platform::JoinSafe(folder, bytes)) {
        const std::string name = path->substr(folder.size() + 1);
        Require(name != "." && name != "..", "a name is never . or ..");
    }
    return 0;
}
