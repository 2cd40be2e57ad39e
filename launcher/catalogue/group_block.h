#pragma once
// A group block, the layout "Tovi.ini" holds its 8 groups in and a group file its one group:
// 166 lines of CP932, LF on writing, CR LF accepted on reading.
//   @name                        the group's header
//   [00]----------------------   then per slot: separator, title, program, icon, drive, mode
//   ...                          and five ";" lines; an empty slot has five empty lines.
// The drive and mode lines are read and written back as they stand (slot_entry.h).

#include <cstddef>
#include <string>

#include "platform/core/line_reader.h"

namespace tovi {

class Catalogue;

inline constexpr int kLinesPerGroupBlock = 166;
inline constexpr std::size_t kMaxSettingsLine = 255;
// The header line "@name" is read within the same limit, so a group name keeps one byte less.
inline constexpr std::size_t kMaxGroupName = kMaxSettingsLine - 1;

// Reads the next block into group g: its name when the header has one, and its slots' entries.
void ReadGroupBlock(platform::LineReader& file, Catalogue& catalogue, int g);
// Appends group g's block.
void WriteGroupBlock(std::string& file, const Catalogue& catalogue, int g);

}  // namespace tovi
