// A Wine prefix's "system.reg", as Wine, the user or a tool may have left it, and one value of
// it set for a play and put back after it, as a drive letter lent to a disc image is. A value
// set is found as it was set; setting it changes no line of another key; putting back what was
// found before gives the text back as it was, a line feed at its end at most added.
//
// The input: its first byte chooses the key and value, the bytes up to the first line feed are
// the new value's data, the rest is the file's text.

#include <algorithm>
#include <vector>

#include "fuzz_support.h"
#include "platform/wine/wine_registry_text.h"

namespace tovi::fuzz {
namespace {

struct Chosen {
    std::string_view key;
    std::string_view name;
};
constexpr Chosen kChoices[] = {
    {"Software\\\\Wine\\\\Drives", "\"d:\""},
    {"Software\\\\Wine\\\\Drives", "\"q:\""},
    {"Software\\\\Classes", "@"},
    {"Software\\\\Wine\\\\Fonts", "\"LogPixels\""},
};

std::string_view Bare(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Whether a line is the key's header, as the file's reader takes it.
bool IsHeaderOf(std::string_view line, std::string_view key) {
    return platform::FindRegistryValue(std::string(line) + "\n", key, "").keyFound;
}

std::size_t HeaderCount(std::string_view text, std::string_view key) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        count += IsHeaderOf(Bare(text.substr(0, end)), key);
        text.remove_prefix(std::min(text.size(), end + 1));
    }
    return count;
}

// The lines that are not blank outside the key's first section, each without its line end.
std::vector<std::string_view> OtherLines(std::string_view text, std::string_view key) {
    std::vector<std::string_view> lines;
    bool inKey = false, keySeen = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Bare(text.substr(0, end));
        text.remove_prefix(std::min(text.size(), end + 1));
        if (!line.empty() && line.front() == '[') {
            inKey = false;
            if (!keySeen && IsHeaderOf(line, key)) inKey = keySeen = true;
        }
        if (!inKey && !line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace
}  // namespace tovi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    std::string_view bytes = Bytes(data, size);
    if (bytes.empty()) return 0;
    const Chosen chosen = kChoices[static_cast<unsigned char>(bytes.front()) % std::size(kChoices)];
    bytes.remove_prefix(1);
    const std::size_t split = std::min(bytes.find('\n'), bytes.size());
    std::string_view valueData = bytes.substr(0, split);
    const std::string_view text = bytes.substr(std::min(bytes.size(), split + 1));
    // A value of one line: a trailing backslash would continue it on the next.
    if (valueData.find('\r') != std::string_view::npos || valueData.ends_with('\\')) return 0;
    const std::string value = std::string(chosen.name) + "=" + std::string(valueData);

    const platform::RegistryValue before =
        platform::FindRegistryValue(text, chosen.key, chosen.name);
    const std::string changed =
        platform::SetRegistryValue(text, chosen.key, chosen.name, value, false);
    const platform::RegistryValue set =
        platform::FindRegistryValue(changed, chosen.key, chosen.name);
    Require(set.keyFound && set.lines == value, "a value set is found as it was set");
    Require(OtherLines(changed, chosen.key) == OtherLines(text, chosen.key),
            "setting a value changes no line of another key");

    // A key's section is the first of that key: a value removed with its key makes the next
    // one of that key the first, so the rule holds where the key is written once.
    if (HeaderCount(text, chosen.key) == 1) {
        const std::string removed =
            platform::SetRegistryValue(text, chosen.key, chosen.name, std::nullopt, true);
        Require(OtherLines(removed, chosen.key) == OtherLines(text, chosen.key),
                "removing a value changes no line of another key");
    }

    const std::string back = platform::SetRegistryValue(changed, chosen.key, chosen.name,
                                                        before.lines, !before.keyFound);
    const platform::RegistryValue after =
        platform::FindRegistryValue(back, chosen.key, chosen.name);
    Require(after.keyFound == before.keyFound && after.lines == before.lines,
            "the value put back is found as it was");
    Require(back == text || (!text.ends_with('\n') && back == std::string(text) + "\n"),
            "putting a value back gives the text back");
    return 0;
}
