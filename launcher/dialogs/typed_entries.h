#pragma once
// Limits of what the user types into the catalogue. Every text is kept in CP932 on one line of
// the settings file, at most 255 bytes; titles and group names also become names of files and
// folders, which the file system allows 255 bytes in its own form (UTF-8, three bytes a kanji).
// A refused character is named in the refusal.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovi {

inline constexpr std::size_t kMaxEntryBytes = 255;
inline constexpr std::size_t kMaxFileNameBytes = 255;

// A field's text as the catalogue takes it.
struct TypedText {
    // Its CP932 bytes; nullopt when it holds a character CP932 cannot hold.
    std::optional<std::string> cp932;
    // The text as the field shows it (UTF-8): what a refusal names its character from.
    std::string shown;
};

enum class EntryFault {
    None,
    // A character CP932 cannot hold or a line break; in a name also '/', '\', "¥" (whose CP932
    // byte is '\') or a control character.
    BadCharacter,
    Reserved,  // a name that stands for a folder itself: "." or ".."
    TooLong,
};

struct EntryCheck {
    EntryFault fault = EntryFault::None;
    // For BadCharacter, the character as the refusal names it: itself where CP932 holds it as
    // it is, else its code ("U+00E9").
    std::string character;
};

// A name that becomes "<name><suffix>" in a folder; at most `maxBytes` in CP932. An empty name
// passes.
EntryCheck CheckName(const TypedText& text, std::size_t maxBytes, std::string_view suffix);
// A path kept as text on one line. "¥" and "‾" are the CP932 bytes of '\' and '~', as a Japanese
// Windows user writes them.
EntryCheck CheckPath(const TypedText& text);

// An entry's messages (UTF-8) by fault; the one for a character has "%s" where it is named.
struct FaultTexts {
    const char* badCharacter;
    const char* reserved;
    const char* tooLong;
};
// The message of the check's fault (UTF-8); empty for none.
std::string FaultText(const EntryCheck& check, const FaultTexts& texts);

}  // namespace tovi
