#pragma once
// The record of the disc images attached now, so that what a launcher killed during a play left
// attached is detached by the keeper or the next start. One line an image:
//   IMAGE <LOOP|FUSE> <image> <mount point> <loop device> <folder> <boot id> <wine prefix>
//         <wine letter> <keeper pid> <keeper start> <keeper boot id>
// each path and boot id in upper-case hexadecimal, "-" for none (see record_fields.h), the
// letter in upper case ("-" for none), the keeper's pid and start time in decimal ("0 0 -" for
// none). A line an earlier build wrote ends after the prefix: it has neither.

#include <optional>
#include <string>
#include <vector>

#include "disc_images.h"
#include "platform/core/file_system.h"

namespace tovi::platform {

std::string FormatAttachedImages(const std::vector<AttachedImage>& images);
// The images of a record's text; a line that is not such a record is passed over.
std::vector<AttachedImage> ParseAttachedImages(std::string_view text);

// The record at `path`, read as the launcher's own files are (a regular file, no link, one
// link, bounded); an empty list when there is none. nullopt when a file is there that cannot be
// read as one.
std::optional<std::vector<AttachedImage>> ReadAttachedImages(const std::string& path);
// Replaces the record atomically; an empty list removes it.
bool WriteAttachedImages(FileSystem& files, const std::string& path,
                         const std::vector<AttachedImage>& images);

}  // namespace tovi::platform
