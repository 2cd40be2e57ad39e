/*
 * Turns the list of attached images into lines of text and back, and keeps that text in a file.
 * Formatting and parsing share the order of the fields, so a change to one needs the same change
 * in the other. Parsing drops a bad line and keeps the rest, while a file that cannot be read at
 * all is reported apart from one that is not there.
 */
#include "attached_images.h"

#include <charconv>

#include "platform/core/record_fields.h"
#include "platform/core/small_file.h"

namespace tovi::platform {
namespace {
// A few images at most are ever attached at once; each line takes some kilobytes at the most.
constexpr std::size_t kMostRecordBytes = 256 * 1024;
constexpr std::string_view kKeyword = "IMAGE";

// An empty string is written as none and comes back as an empty string, so the record does not
// tell the two apart.
std::optional<std::string> Given(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// The whole word must be the number: "12x" stops at the "x" and fails, as do an empty word and a
// value too large for `Number`.
template <class Number>
bool ReadDecimal(std::string_view word, Number& number) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size();
}
}  // namespace

std::string FormatAttachedImages(const std::vector<AttachedImage>& images) {
    std::string text;
    for (const auto& image : images) {
        text += std::string(kKeyword) + " ";
        text += image.way == AttachedImage::Way::Loop ? "LOOP" : "FUSE";
        for (const std::string* field : {&image.image, &image.mountPoint, &image.loopDevice,
                                         &image.folder, &image.bootId, &image.winePrefix})
            text += " " + HexField(Given(*field));
        // A letter outside the range, 0 included, is written as "-", since the parser would reject
        // the line for it.
        bool lettered = image.wineLetter >= 'D' && image.wineLetter <= 'Q';
        text += lettered ? std::string(" ") + image.wineLetter : std::string(" -");
        text += " " + std::to_string(image.keeper.pid) + " " +
                std::to_string(image.keeper.startTicks) + " " +
                HexField(Given(image.keeper.bootId));
        text += "\n";
    }
    return text;
}

std::vector<AttachedImage> ParseAttachedImages(std::string_view text) {
    std::vector<AttachedImage> images;
    for (std::string_view line : RecordLines(text)) {
        auto words = RecordWords(line);
        // Eight words are the keyword, the way and six fields; twelve add the letter and the
        // keeper's three.
        if ((words.size() != 8 && words.size() != 12) || words[0] != kKeyword ||
            (words[1] != "LOOP" && words[1] != "FUSE"))
            continue;
        AttachedImage image;
        image.way = words[1] == "LOOP" ? AttachedImage::Way::Loop : AttachedImage::Way::Fuse;
        std::string* fields[] = {&image.image,  &image.mountPoint, &image.loopDevice,
                                 &image.folder, &image.bootId,     &image.winePrefix};
        bool ok = true;
        // Field i is word i + 2, after the keyword and the way; the first bad field ends the loop
        // and drops the line.
        for (std::size_t i = 0; i < 6 && ok; ++i) {
            std::optional<std::string> bytes;
            ok = ReadHexField(words[i + 2], bytes);
            *fields[i] = bytes.value_or("");
        }
        // A line of eight words keeps the defaults: letter 0 and no keeper.
        if (ok && words.size() == 12) {
            std::string_view letter = words[8];
            if (letter.size() == 1 && letter[0] >= 'D' && letter[0] <= 'Q')
                image.wineLetter = letter[0];
            else
                ok = letter == "-";
            std::optional<std::string> boot;
            ok = ok && ReadDecimal(words[9], image.keeper.pid) &&
                 ReadDecimal(words[10], image.keeper.startTicks) && image.keeper.pid >= 0 &&
                 ReadHexField(words[11], boot);
            image.keeper.bootId = boot.value_or("");
        }
        // Without an image or a mount point the entry is dropped, even if each of its words was
        // well formed.
        if (ok && !image.image.empty() && !image.mountPoint.empty()) images.push_back(image);
    }
    return images;
}

std::optional<std::vector<AttachedImage>> ReadAttachedImages(const std::string& path) {
    SmallFile file = ReadSmallFile(path, kMostRecordBytes, Links::Refuse);
    if (file.status == SmallFile::Status::Missing) return std::vector<AttachedImage>{};
    // Kept apart from the empty list, so that a caller does not take an unreadable record for
    // "nothing attached".
    if (file.status != SmallFile::Status::Read) return std::nullopt;
    return ParseAttachedImages(file.bytes);
}

bool WriteAttachedImages(FileSystem& files, const std::string& path,
                         const std::vector<AttachedImage>& images) {
    if (images.empty()) {
        std::string reason;
        // A failed removal still succeeds if no file is there, as ReadAttachedImages takes a
        // missing file for an empty list.
        return files.Remove(path, &reason) || files.Kind(path) == FileKind::Missing;
    }
    return files.Replace(path, FormatAttachedImages(images));
}

}  // namespace tovi::platform
