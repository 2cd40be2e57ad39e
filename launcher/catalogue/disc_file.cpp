/*
 * Turns an image path into a one-line file and back, and moves that file along with the game's
 * log. Format holds the rules for a valid path, and both Parse and Write go through it, so reading
 * accepts just what writing can produce. Read maps the outcome of the bounded file read to a
 * Problem and leaves judging the text to Parse.
 */
#include "disc_file.h"

#include "platform/core/cp932.h"
#include "platform/core/small_file.h"

namespace tovi::disc_file {

namespace {
constexpr const char* kImagesFilter = "ディスクイメージ (*.iso *.cue *.bin *.nrg *.mdf *.img)";
constexpr const char* kAllFilter = "すべてのファイル (*)";
}  // namespace

platform::OpenFileRequest ChooserRequest() {
    return {
        {},
        {},
        {{platform::Cp932(kImagesFilter), {"*.iso", "*.cue", "*.bin", "*.nrg", "*.mdf", "*.img"}},
         {platform::Cp932(kAllFilter), {}}}};
}

std::optional<std::string> Format(std::string_view imagePath) {
    // The explicit length 2 keeps the NUL in the search set; a plain literal would end before it.
    // The added 1 is the line feed, so with 4096 bytes the longest path is 4095.
    if (imagePath.empty() || imagePath.front() != '/' ||
        imagePath.find_first_of(std::string_view("\n\0", 2)) != std::string_view::npos ||
        imagePath.size() + 1 > kMostBytes)
        return std::nullopt;
    return std::string(imagePath) + "\n";
}

Content Parse(std::string_view bytes) {
    Content content;
    content.problem = Problem::Malformed;
    if (bytes.empty() || bytes.back() != '\n') return content;
    bytes.remove_suffix(1);
    // Only one line feed was taken off, so a file ending in two still holds one here and is
    // refused.
    if (!Format(bytes)) return content;
    content.problem = Problem::None;
    content.imagePath = std::string(bytes);
    return content;
}

Content Read(const std::string& path) {
    using Status = platform::SmallFile::Status;
    platform::SmallFile file = platform::ReadSmallFile(path, kMostBytes, platform::Links::Refuse);
    Content content;
    switch (file.status) {
        case Status::Read:
            return Parse(file.bytes);
        case Status::Missing:
            content.problem = Problem::Missing;
            break;
        case Status::NotPlain:
            content.problem = Problem::NotPlain;
            break;
        case Status::TooLarge:
            content.problem = Problem::TooLarge;
            break;
        case Status::Unreadable:
            content.problem = Problem::Unreadable;
            break;
    }
    return content;
}

bool Write(platform::FileSystem& files, const std::string& path, std::string_view imagePath) {
    auto bytes = Format(imagePath);
    return bytes && files.Replace(path, *bytes);
}

bool Follow(platform::FileSystem& files, const std::string& from, const std::string& to) {
    using platform::FileKind;
    // Without this the removal below would delete the very file that is to be kept.
    if (from == to) return true;
    if (files.Kind(to) != FileKind::Missing && !files.Remove(to, nullptr)) return false;
    return files.Kind(from) == FileKind::Missing || files.Move(from, to);
}

}  // namespace tovi::disc_file
