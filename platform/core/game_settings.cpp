#include "game_settings.h"

#include <utility>

#include "ascii.h"
#include "cp932.h"

namespace tovi::platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsName(char c) { return IsAsciiLetter(c) || c == '_'; }
bool InName(char c) { return StartsName(c) || (c >= '0' && c <= '9'); }

// The length of "NAME=" at the start of `word`, 0 when it is no assignment.
std::size_t AssignmentHead(std::string_view word) {
    if (word.empty() || !StartsName(word.front())) return 0;
    std::size_t i = 1;
    while (i < word.size() && InName(word[i])) ++i;
    return i < word.size() && word[i] == '=' ? i + 1 : 0;
}

}  // namespace

GameSettings ReadGameSettings(std::string_view text, const Environment& launcher) {
    GameSettings settings;
    const std::optional<std::string> home = launcher.Get("HOME");
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        std::size_t head = AssignmentHead(text.substr(at));
        if (head == 0) break;
        std::string name(text.substr(at, head - 1));
        std::string value;
        bool quoted = false;
        // A `~` may stand for the home folder at the value's start or after a ':' outside quotes.
        bool tildePlace = true;
        std::size_t i = at + head;
        for (; i < text.size() && (quoted || !IsBlank(text[i])); ++i) {
            char c = text[i];
            bool wasTildePlace = std::exchange(tildePlace, false);
            if (c == '"') {
                quoted = !quoted;
                tildePlace = false;
            } else if (IsCp932LeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
                value += text.substr(i, 2);  // its second byte may be any character's, even '~'
                ++i;
            } else if (c == '~' && !quoted && home && wasTildePlace &&
                       (i + 1 == text.size() || text[i + 1] == '/' || text[i + 1] == ':' ||
                        IsBlank(text[i + 1]))) {
                value += *home;
            } else {
                value += c;
                tildePlace = c == ':' && !quoted;
            }
        }
        auto utf8Name = Cp932ToUtf8(name);
        auto utf8Value = Cp932ToUtf8(value);
        if (!utf8Name || !utf8Value) {
            settings.readable = false;
            return settings;
        }
        settings.variables.emplace_back(std::move(*utf8Name), std::move(*utf8Value));
        at = i;
    }
    // A text without settings is the program text as it stands, its blanks and all.
    settings.programAt = settings.variables.empty() ? 0 : at;
    return settings;
}

}  // namespace tovi::platform
