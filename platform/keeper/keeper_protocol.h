#pragma once
// How the launcher and the keeper speak. The launcher starts the keeper as
//   tovi-keeper <note path> <game folder> <game program> [<game argument>...]
// with the game's environment as its own, and a socket as descriptor 3. The keeper starts the
// game as its own child, answers on the socket with one report and stays the game's parent
// until every process of the play has ended; then it notes the end and ends itself, so the
// launcher, whose child it stays, knows the play's end by the keeper's. Should the game's
// process end while other processes of the play still run, the keeper sends the one byte
// kGoesOn. Paths are in the file system's form; the note path is absolute, or empty for no
// note.

#include <cstdint>

namespace tovi::platform::keeper {

inline constexpr int kReportDescriptor = 3;
inline constexpr int kNoteArgument = 1;
inline constexpr int kFolderArgument = 2;
inline constexpr int kProgramArgument = 3;  // the game's own argument list starts here
inline constexpr char kGoesOn = '+';

struct Report {
    std::int32_t error = 0;  // 0 when the game runs; else the errno of the step that failed
    std::int32_t gamePid = 0;
    std::uint64_t gameStartTicks = 0;    // field 22 of the game's /proc/<pid>/stat
    std::uint64_t keeperStartTicks = 0;  // the same of the keeper's own
};

}  // namespace tovi::platform::keeper
