#pragma once
// The play journal "Tovi.play" beside "Tovi.ini": while a game is played it says which play is
// in progress, so a launcher that dies during the play records it at its next start. The head
// is written before the game starts; the game's identity follows once it runs; the keeper that
// stays beside the game adds the game's end when it sees it, also after the launcher is gone.
//   tovi-play 1
//   group 0
//   slot 3
//   title <hex of the CP932 title>
//   log <hex of the log's path>
//   start 2024-10-27,002:50:00
//   steady <nanoseconds of the steady clock at the start>
//   mode auto | manual
//   game <pid> <start ticks> <boot id>
//   ended <pid> <start ticks> <boot id> <realtime seconds> <steady nanoseconds>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/history/date_time_stamp.h"
#include "platform/keeper_common/keeper_note.h"
#include "platform/keeper_common/process_identity.h"

namespace tovi {

inline constexpr const char* kJournalName = "Tovi.play";

struct PlayJournal {
    int group = 0;
    int slot = 0;
    std::string title;    // CP932, as the catalogue holds it
    std::string logPath;  // in the file system's form
    DateTimeStamp start;
    std::int64_t steadyStart = 0;
    bool waitsForGame = false;  // Auto mode
    std::optional<platform::ProcessIdentity> game;
    // The first end the keeper noted for that game.
    std::optional<platform::KeeperNote> end;

    bool operator==(const PlayJournal&) const = default;
};

// The lines written before the game starts.
std::string FormatJournalHead(const PlayJournal& journal);
// The line that names the game's process, added once it runs.
std::string FormatJournalGame(const platform::ProcessIdentity& game);
// The journal the bytes hold; nullopt for anything damaged or foreign. An end noted for another
// process than the journal's game (a keeper of an earlier play) is passed over.
std::optional<PlayJournal> ParseJournal(std::string_view bytes);

}  // namespace tovi
