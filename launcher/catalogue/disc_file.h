#pragma once
// A game's disc image, kept beside its log as "<title>.Disc": one line, the image's absolute
// path in the file system's own bytes (never converted: it came from the file system), ended by
// a line feed. It is read as the log is (a regular file, no link, one link) and no further than
// the largest such file, 4 KiB.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/file_chooser.h"
#include "platform/core/file_system.h"

namespace tovi::disc_file {

inline constexpr std::size_t kMostBytes = 4096;
inline constexpr std::string_view kSuffix = ".Disc";

// What a file chooser is asked when the user picks a game's disc image: the formats that can be
// attached (ISO 9660, .bin alone or through its .cue sheet, .nrg, .mdf, .img), then any file.
platform::OpenFileRequest ChooserRequest();

// The file's bytes for `imagePath`; nullopt for a path the file cannot hold: not absolute, with
// a line feed or NUL in it, or longer than the file may be.
std::optional<std::string> Format(std::string_view imagePath);

enum class Problem {
    None,
    Missing,     // the game has no image
    NotPlain,    // a link, a folder, a device, a FIFO or a file with several links: not read
    TooLarge,    // longer than 4 KiB
    Unreadable,  // there, but it cannot be read
    Malformed,   // not one line of an absolute path
};

struct Content {
    Problem problem = Problem::Missing;
    std::string imagePath;  // when there is no problem
};

// The image path in a file's bytes.
Content Parse(std::string_view bytes);

// The file at `path`.
Content Read(const std::string& path);

// Writes the file atomically (a crash leaves the old one or the new); false for a path Format
// refuses or a write that failed.
bool Write(platform::FileSystem& files, const std::string& path, std::string_view imagePath);

// The file follows its game's log from `from` to `to`: whatever stood at `to` (a file left by
// a game that had that title before) goes, and the file at `from`, if any, takes its place.
// False when one was there that could not be moved or a stale one not removed.
bool Follow(platform::FileSystem& files, const std::string& from, const std::string& to);

}  // namespace tovi::disc_file
