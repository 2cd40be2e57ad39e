#pragma once
// How the launcher and the keeper speak. The launcher starts the keeper as
//   tovi-keeper <note path> <game folder> <game program> [<game argument>...]
// with the game's environment as its own, and the report's socket as descriptor 3. The keeper
// answers with one report; the game's pidfd travels beside it (SCM_RIGHTS) when the game runs.
// Paths are in the file system's form; the note path is absolute, or empty for no note.

#include <cstdint>

namespace tovi::platform::keeper {

inline constexpr int kReportDescriptor = 3;
inline constexpr int kNoteArgument = 1;
inline constexpr int kFolderArgument = 2;
inline constexpr int kProgramArgument = 3;  // the game's own argument list starts here

struct Report {
    std::int32_t error = 0;  // 0 when the game runs; else the errno of the step that failed
    std::int32_t pid = 0;
    std::uint64_t startTicks = 0;  // field 22 of the game's /proc/<pid>/stat
};

}  // namespace tovi::platform::keeper
