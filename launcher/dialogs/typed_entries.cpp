#include "typed_entries.h"

#include <cstdio>

#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"

namespace tovi {
namespace {
constexpr char32_t kYen = 0xA5;

enum class EntryKind { Name, Path };

// The code point at `at` of well-formed UTF-8 (as Qt gives it), and how many bytes it takes.
char32_t CodePointAt(std::string_view utf8, std::size_t at, std::size_t& length) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    unsigned char lead = byte(at);
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > utf8.size()) {
        length = 1;
        return lead;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(at + i) & 0x3F);
    return c;
}

// How a refusal names the character: itself where CP932 holds it as it is (what the message box
// shows is then what was typed), else its code.
std::string Named(std::string_view character, char32_t code) {
    auto cp932 = code >= 0x20 && code != 0x7F ? platform::Utf8ToCp932(character) : std::nullopt;
    if (cp932 && platform::Cp932ToUtf8(*cp932) == character) return std::string(character);
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

bool Refused(std::string_view character, char32_t code, EntryKind kind) {
    if (code == '\r' || code == '\n') return true;
    if (kind == EntryKind::Name &&
        (code < 0x20 || code == 0x7F || code == '/' || code == '\\' || code == kYen))
        return true;
    return !platform::Utf8ToCp932(character);
}

// The first character of the text the entry cannot take, named; empty for none.
std::string FirstRefused(std::string_view shown, EntryKind kind) {
    for (std::size_t at = 0, length = 0; at < shown.size(); at += length) {
        char32_t code = CodePointAt(shown, at, length);
        std::string_view character = shown.substr(at, length);
        if (Refused(character, code, kind)) return Named(character, code);
    }
    return {};
}

EntryCheck BadCharacter(std::string character) {
    return {EntryFault::BadCharacter, std::move(character)};
}

// Bytes refused though every character shown passed: the field shows the bytes stored as they
// were read, which hold no character of their own to name.
constexpr const char* kUnnamed = "?";
}  // namespace

EntryCheck CheckName(const TypedText& text, std::size_t maxBytes, std::string_view suffix) {
    if (text.cp932 && (*text.cp932 == "." || *text.cp932 == ".."))
        return {EntryFault::Reserved, {}};
    if (std::string refused = FirstRefused(text.shown, EntryKind::Name); !refused.empty())
        return BadCharacter(std::move(refused));
    if (!text.cp932 || !platform::IsSafeName(*text.cp932)) return BadCharacter(kUnnamed);
    const std::string& cp932 = *text.cp932;
    if (cp932.size() > maxBytes) return {EntryFault::TooLong, {}};
    // The name exactly as it will be joined to its folder.
    auto name = platform::Cp932ToUtf8(cp932);
    if (!name) return BadCharacter(kUnnamed);
    if (name->size() + suffix.size() > kMaxFileNameBytes) return {EntryFault::TooLong, {}};
    return {};
}

EntryCheck CheckPath(const TypedText& text) {
    if (std::string refused = FirstRefused(text.shown, EntryKind::Path); !refused.empty())
        return BadCharacter(std::move(refused));
    if (!text.cp932 || text.cp932->find_first_of("\r\n") != std::string::npos)
        return BadCharacter(kUnnamed);
    if (text.cp932->size() > kMaxEntryBytes) return {EntryFault::TooLong, {}};
    return {};
}

std::string FaultText(const EntryCheck& check, const FaultTexts& texts) {
    switch (check.fault) {
        case EntryFault::BadCharacter: {
            std::string text = texts.badCharacter;
            if (auto at = text.find("%s"); at != std::string::npos)
                text.replace(at, 2, check.character);
            return text;
        }
        case EntryFault::Reserved:
            return texts.reserved;
        case EntryFault::TooLong:
            return texts.tooLong;
        case EntryFault::None:
            break;
    }
    return {};
}

}  // namespace tovi
