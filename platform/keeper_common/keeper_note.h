#pragma once
// The line the keeper appends to the play journal when the play it follows has ended:
//   "ended <pid> <start ticks> <boot id> <realtime seconds> <monotonic nanoseconds>\n"
// The process named is the keeper itself (a keeper of an earlier build named the game).
// Numbers are plain decimal without sign or leading zeros; the boot id is the kernel's 36
// lower-case characters (8-4-4-4-12 hexadecimal digits). The clocks are read when the end was
// seen: CLOCK_REALTIME in whole seconds since the epoch and CLOCK_MONOTONIC in nanoseconds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "process_identity.h"

namespace tovi::platform {

struct KeeperNote {
    ProcessIdentity process;  // whose end it is
    std::int64_t realtimeSeconds = 0;
    std::int64_t monotonicNanoseconds = 0;

    bool operator==(const KeeperNote&) const = default;
};

// The note's line, line feed included. Empty when the note cannot be written as a valid line
// (a pid below 1, a negative clock, a malformed boot id).
std::string FormatKeeperNote(const KeeperNote& note);

// The note a line holds; the line may end in its one line feed. nullopt for anything else than
// exactly what FormatKeeperNote writes.
std::optional<KeeperNote> ParseKeeperNote(std::string_view line);

// True for the kernel's form of a boot id.
bool IsBootId(std::string_view text);

}  // namespace tovi::platform
