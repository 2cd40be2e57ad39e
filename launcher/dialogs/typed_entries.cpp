#include "typed_entries.h"

#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"

namespace tovi {

EntryFault CheckName(const std::optional<std::string>& cp932, std::size_t maxBytes,
                     std::string_view suffix) {
    if (!cp932) return EntryFault::BadCharacter;
    if (*cp932 == "." || *cp932 == "..") return EntryFault::Reserved;
    if (!platform::IsSafeName(*cp932)) return EntryFault::BadCharacter;
    if (cp932->size() > maxBytes) return EntryFault::TooLong;
    // The name exactly as it will be joined to its folder.
    auto name = platform::Cp932ToUtf8(*cp932);
    if (!name) return EntryFault::BadCharacter;
    if (name->size() + suffix.size() > kMaxFileNameBytes) return EntryFault::TooLong;
    return EntryFault::None;
}

EntryFault CheckPath(const std::optional<std::string>& cp932) {
    if (!cp932 || cp932->find_first_of("\r\n") != std::string::npos)
        return EntryFault::BadCharacter;
    return cp932->size() > kMaxEntryBytes ? EntryFault::TooLong : EntryFault::None;
}

const char* FaultText(EntryFault fault, const FaultTexts& texts) {
    switch (fault) {
        case EntryFault::BadCharacter:
            return texts.badCharacter;
        case EntryFault::Reserved:
            return texts.reserved;
        case EntryFault::TooLong:
            return texts.tooLong;
        case EntryFault::None:
            break;
    }
    return nullptr;
}

}  // namespace tovi
