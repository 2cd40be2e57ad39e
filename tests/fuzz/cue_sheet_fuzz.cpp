// A .cue sheet's text, which any program may have written, and the name of the file chosen as
// an image. The file a sheet names is taken from its first FILE line as it stands: one line of
// the sheet, never a blank in a name written without quotes, and the same whatever comes
// before that line that is no FILE line, a byte order mark, and Windows line ends. A name's
// format does not hang on letter case or the folders before it.

#include <algorithm>

#include "fuzz_support.h"
#include "platform/discs/image_file.h"

namespace tovi::fuzz {
namespace {

std::string WithWindowsLineEnds(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void CheckSheet(std::string_view sheet) {
    const std::string named = platform::FirstNamedFile(sheet);
    Require(named.find('\n') == std::string::npos, "a name is on one line");
    Require(sheet.find(named) != std::string_view::npos, "the name stands in the sheet");
    if (named.find_first_of(" \t") != std::string::npos)
        Require(sheet.find('"' + named + '"') != std::string_view::npos,
                "a name with blanks is one written in quotes");
    const std::string before = "REM GENRE Game\nCATALOG 0000000000000\n";
    Require(platform::FirstNamedFile(before + std::string(sheet)) == named,
            "lines before the FILE line change nothing");
    if (sheet.find("\xEF\xBB\xBF") == std::string_view::npos)
        Require(platform::FirstNamedFile("\xEF\xBB\xBF" + std::string(sheet)) == named,
                "a byte order mark changes nothing");
    // A CR the sheet holds already may end a name written without quotes.
    if (sheet.find('\r') == std::string_view::npos)
        Require(platform::FirstNamedFile(WithWindowsLineEnds(sheet)) == named,
                "Windows line ends change nothing");
}

void CheckFormat(std::string_view name) {
    using platform::ImageFormat;
    const ImageFormat format = platform::FormatOfName(name);
    std::string upper;
    for (char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    Require(platform::FormatOfName(upper) == format, "letter case changes no format");
    if (name.find('/') == std::string_view::npos)
        Require(platform::FormatOfName("/home/user/イメージ.d/" + std::string(name)) == format,
                "the folders before a name change no format");
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot))
        Require(format == ImageFormat::Other, "a name without an extension is no image format");
}

}  // namespace
}  // namespace tovi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi::fuzz;
    const std::string_view bytes = Bytes(data, size);
    CheckSheet(bytes);
    CheckFormat(bytes.substr(0, std::min<std::size_t>(bytes.size(), 256)));
    return 0;
}
