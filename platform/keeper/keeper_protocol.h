#pragma once
// How the launcher and the keeper speak. The launcher starts the keeper ahead of a play, as
//   tovi-keeper
// with no argument, a socket as descriptor 3, in a session of its own and working in "/". The
// keeper waits on the socket for one request (keeper_common/keeper_request.h): the note path,
// the game's folder, its program and arguments and its environment. Should the socket end
// before a whole request has come (the launcher has ended, or let the keeper go), the keeper
// ends at once and has started nothing. Otherwise it starts the game as its own child, answers
// with one report and stays the game's parent until every process of the play has ended; then
// it notes the end and ends itself, so the launcher, whose child it stays, knows the play's end
// by the keeper's. Should the game's process end while other processes of the play still run,
// the keeper sends the one byte kGoesOn. Paths are in the file system's form and absolute; the
// note path is empty for no note.

#include <cstdint>

namespace tovi::platform::keeper {

inline constexpr int kRequestDescriptor = 3;
inline constexpr char kGoesOn = '+';

struct Report {
    std::int32_t error = 0;  // 0 when the game runs; else the errno of the step that failed
    std::int32_t gamePid = 0;
    std::uint64_t gameStartTicks = 0;  // field 22 of the game's /proc/<pid>/stat
};

}  // namespace tovi::platform::keeper
