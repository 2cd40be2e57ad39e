#pragma once
// The play journal "Tovi.play" beside "Tovi.ini": while a game is played it says which play is
// in progress, so a launcher that dies during the play records it at its next start. The head
// is written before the game starts; the keeper's identity and the program's follow once it
// runs; the keeper adds the play's end when the last of the play's own processes has ended,
// also after the launcher is gone.
//   tovi-play 1
//   group 0
//   slot 3
//   title <hex of the CP932 title>
//   log <hex of the log's path>
//   start 2024-10-27,002:50:00
//   steady <nanoseconds of the steady clock at the start>
//   mode auto | manual
//   keeper <pid> <start ticks> <boot id>
//   game <pid> <start ticks> <boot id>
//   ended <pid> <start ticks> <boot id> <realtime seconds> <steady nanoseconds>
// The lines after the head may come in any order (the keeper of a quick game can note its end
// before the launcher names it). A journal of an earlier build has no keeper line: its game
// line names the process whose end is the play's, and its keeper noted the game's end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/history/date_time_stamp.h"
#include "platform/keeper_common/keeper_note.h"
#include "platform/keeper_common/process_identity.h"

namespace tovi {

inline constexpr const char* kJournalName = "Tovi.play";
// The most a journal can hold: a head with a log path as long as the system allows (hex doubles
// it), the two processes and a hundred ends noted by keepers of earlier plays. Anything larger
// is no journal of ours.
inline constexpr std::size_t kJournalMaxBytes = 20 * 1024;

struct PlayJournal {
    int group = 0;
    int slot = 0;
    std::string title;    // CP932, as the catalogue holds it
    std::string logPath;  // in the file system's form
    DateTimeStamp start;
    std::int64_t steadyStart = 0;
    bool waitsForGame = false;  // Auto mode
    // The keeper that follows the play, and the program it started.
    std::optional<platform::ProcessIdentity> keeper;
    std::optional<platform::ProcessIdentity> game;
    // The first end noted for the process whose end is the play's (see Ender).
    std::optional<platform::KeeperNote> end;

    // The process whose end is the play's: the keeper, or for a journal of an earlier build the
    // game.
    const std::optional<platform::ProcessIdentity>& Ender() const { return keeper ? keeper : game; }
    bool operator==(const PlayJournal&) const = default;
};

// The lines written before the game starts.
std::string FormatJournalHead(const PlayJournal& journal);
// The line that names the keeper, added once the game runs.
std::string FormatJournalKeeper(const platform::ProcessIdentity& keeper);
// The line that names the game's process, added with the keeper's.
std::string FormatJournalGame(const platform::ProcessIdentity& game);
// The journal the bytes hold; nullopt for anything damaged or foreign. An end noted for another
// process (a keeper of an earlier play) is passed over.
std::optional<PlayJournal> ParseJournal(std::string_view bytes);

}  // namespace tovi
