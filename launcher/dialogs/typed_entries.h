#pragma once
// Limits of what the user types into the catalogue. Every text is kept in CP932 on one line of
// the settings file, at most 255 bytes; titles and group names also become names of files and
// folders, which the file system allows 255 bytes in its own form (UTF-8, three bytes a kanji).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovi {

inline constexpr std::size_t kMaxEntryBytes = 255;
inline constexpr std::size_t kMaxFileNameBytes = 255;

enum class EntryFault {
    None,
    // A character CP932 cannot hold or a line break; in a name also '/', '\' or a control
    // character.
    BadCharacter,
    Reserved,  // a name that stands for a folder itself: "." or ".."
    TooLong,
};

// A name that becomes "<name><suffix>" in a folder; at most `maxBytes` in CP932. `cp932` is
// nullopt when the text typed holds a character CP932 cannot hold. An empty name passes.
EntryFault CheckName(const std::optional<std::string>& cp932, std::size_t maxBytes,
                     std::string_view suffix);
// A path kept as text on one line.
EntryFault CheckPath(const std::optional<std::string>& cp932);

// An entry's messages (UTF-8) by fault.
struct FaultTexts {
    const char* badCharacter;
    const char* reserved;
    const char* tooLong;
};
// The message of the fault; null for none.
const char* FaultText(EntryFault fault, const FaultTexts& texts);

}  // namespace tovi
