/*
 * Tells an image's format from its name and leads a cue sheet to the data file it names.
 * ReadCueSheet reads the sheet, takes the name from FirstNamedFile, builds a list of candidate
 * spellings and hands them in order to FindBeside until one is found. The status in CueData
 * records how far that got, and the name from the sheet stays filled in when its file is missing.
 * No state is kept between calls.
 */
#include "image_file.h"

#include <algorithm>
#include <optional>

#include "platform/core/ascii.h"
#include "platform/core/cp932.h"
#include "platform/core/paths.h"
#include "platform/core/record_fields.h"
#include "platform/core/small_file.h"
#include "platform/wine/path_lookup.h"

namespace tovi::platform {
namespace {
// A sheet names a few files and tracks; a long one for a disc of 99 tracks is some kilobytes.
constexpr std::size_t kMostSheetBytes = 256 * 1024;

// A blank must follow the word, so "FILE a.bin" matches and "FILENAME" does not. The size check
// comes first and keeps line[word.size()] in range.
bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() <= word.size() || !StartsWithIgnoringAsciiCase(line, word)) return false;
    return line[word.size()] == ' ' || line[word.size()] == '\t';
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

std::optional<std::string> FindBeside(const std::string& folder, const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.front() == '/') {
        if (auto found = FindPathIgnoringCase("/", name); found.status == LookupStatus::Found)
            return found.path;
        return std::nullopt;
    }
    auto found = FindPathIgnoringCase(folder, name);
    if (found.status == LookupStatus::Found) return found.path;
    return std::nullopt;
}
}  // namespace

ImageFormat FormatOfName(std::string_view path) {
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: in "/old.rips/disc" the dot is at 4 and the
    // slash at 9, so the name has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return ImageFormat::Other;
    std::string extension;
    for (char c : path.substr(dot + 1)) extension += AsciiLower(c);
    if (extension == "iso") return ImageFormat::Iso;
    if (extension == "bin") return ImageFormat::Bin;
    if (extension == "cue") return ImageFormat::Cue;
    if (extension == "nrg") return ImageFormat::Nrg;
    if (extension == "mdf") return ImageFormat::Mdf;
    if (extension == "img") return ImageFormat::Img;
    return ImageFormat::Other;
}

std::string FirstNamedFile(std::string_view sheet) {
    for (std::string_view line : RecordLines(sheet)) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = TrimStart(line);
        // A sheet saved by a Windows editor may begin with a byte order mark.
        if (line.substr(0, 3) == "\xEF\xBB\xBF") line = TrimStart(line.substr(3));
        if (!StartsWithWord(line, "FILE")) continue;
        std::string_view rest = TrimStart(line.substr(4));
        if (!rest.empty() && rest.front() == '"') {
            // The search starts after the opening quote. A line whose quote is never closed is
            // passed over, and a later FILE line can still give the name.
            std::size_t close = rest.find('"', 1);
            if (close != std::string_view::npos) return std::string(rest.substr(1, close - 1));
            continue;
        }
        return std::string(rest.substr(0, rest.find_first_of(" \t")));
    }
    return {};
}

CueData ReadCueSheet(const std::string& cuePath) {
    CueData cue;
    SmallFile sheet = ReadSmallFile(cuePath, kMostSheetBytes, Links::Follow);
    if (sheet.status != SmallFile::Status::Read) return cue;
    cue.named = FirstNamedFile(sheet.bytes);
    if (cue.named.empty()) {
        cue.status = CueData::Status::NoFile;
        return cue;
    }
    const std::string folder = FolderPart(cuePath).empty() ? std::string(".") : FolderPart(cuePath);
    std::vector<std::string> names{cue.named};
    if (auto utf8 = Cp932ToUtf8(cue.named); utf8 && *utf8 != cue.named) names.push_back(*utf8);
    // Full names are tried before bare ones: "rips\game.bin" appends "game.bin" at the end. The
    // count n is taken beforehand, so appended names are not split again. Without a separator,
    // npos + 1 wraps to 0 and the whole name comes back, which adds nothing.
    for (std::size_t i = 0, n = names.size(); i < n; ++i) {
        std::string last = names[i].substr(names[i].find_last_of("/\\") + 1);
        if (last != names[i]) names.push_back(last);
    }
    for (const auto& name : names) {
        if (auto found = FindBeside(folder, name)) {
            cue.path = *found;
            cue.status = CueData::Status::Found;
            return cue;
        }
    }
    cue.status = CueData::Status::FileMissing;
    return cue;
}

}  // namespace tovi::platform
