// A disc's "Autorun.inf", the only file install support reads from a disc. The installer text it
// finds is what one open line holds after its '=': never empty, never starting with white space,
// one line, and taken from the disc's bytes as they stand.

#include "fuzz_support.h"
#include "launcher/install/autorun_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    const std::string_view bytes = Bytes(data, size);
    auto value = FindOpenValue(bytes);
    if (!value) return 0;
    Require(!value->empty(), "an installer text is never empty");
    const char first = value->front();
    Require(first != ' ' && (first < '\t' || first > '\r'), "white space after '=' is skipped");
    Require(value->find_first_of("\r\n") == std::string::npos, "the text is one line");
    Require(bytes.find(*value) != std::string_view::npos, "the text stands in the file");
    return 0;
}
