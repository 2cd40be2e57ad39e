#pragma once
// The older layout of "Tovi.ini": 8 groups of 76 lines, a header "@name" and 15 slots of five
// lines (separator, title, program, icon, drive). A header that is not "@..." skips its group.

#include <string>
#include <string_view>

#include "catalogue.h"

namespace tovi::updater {

// The most lines the reader takes: 8 groups of a header and 15 slots of five lines.
inline constexpr std::size_t kOldLines = kGroupCount * (1 + kSlotsPerGroup * 5);

// The header rest of a group that has no name.
inline constexpr std::string_view kOldUnnamedGroup = "  ******";

// "無題" and the index from 0 in two digits, in CP932: the name of a group without one.
std::string UntitledName(int group);

// True for a file of the current layout, the launcher's own or one this updater wrote: its
// first line a group's header ("@..."), its second the first slot's separator "[00]" and 22
// hyphens, its 13th the second slot's ("[01]..."). In the older layout the 13th line is a title.
bool HasCurrentLayout(std::string_view bytes);

// Reads an old file as far as it goes: slots it never reaches stay empty, and a group that gets
// no name from it (no header, a header without '@', an empty name or the unnamed marker) gets
// its untitled name.
Catalogue ParseOldSettings(std::string_view bytes);

}  // namespace tovi::updater
