#pragma once
// The prefix's file "tovi-disc-links": what the launcher changed among the prefix's drive
// letters, so that it is told from the user's own and put back, also after a crash.
//
// Its first line lists the letters whose links the launcher made for a drive's disc ("eg"), as
// earlier builds wrote it. Each letter lent to a disc image for a play adds a line
//   LENT <LETTER> <root> <link before> <device link before> <NONE|VALUE|KEY> <value before>
// the paths and the registry value's lines in upper-case hexadecimal, "-" for none (see
// record_fields.h): the folder the letter leads to for the play; the targets of the letter's
// links "x:" and "x::" before it; whether the registry's drive type was left as it was (NONE),
// replaced (VALUE) or added with its key (KEY); and the value's lines before. Lines of a later
// build are kept as they are.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tovi::platform {

struct LentLetter {
    enum class Registry { Untouched, Value, Key };
    char letter = 'd';  // lower case, as the prefix names its links
    std::string root;
    std::optional<std::string> linkBefore;
    std::optional<std::string> deviceLinkBefore;
    Registry registry = Registry::Untouched;
    std::optional<std::string> valueBefore;

    bool operator==(const LentLetter&) const = default;
};

struct DiscLinksRecord {
    std::set<char> ourLetters;
    std::vector<LentLetter> lent;
    std::vector<std::string> laterLines;

    bool IsEmpty() const { return ourLetters.empty() && lent.empty() && laterLines.empty(); }
    LentLetter* Lent(char letter);
};

std::string FormatDiscLinks(const DiscLinksRecord& record);
DiscLinksRecord ParseDiscLinks(std::string_view text);

// The record of the prefix; an empty one when it has none. nullopt when a file is there that
// cannot be read (a link, a FIFO, too large): nothing is changed then.
std::optional<DiscLinksRecord> ReadDiscLinks(const std::string& prefix);
// Replaces the record atomically; an empty record removes the file.
bool WriteDiscLinks(const std::string& prefix, const DiscLinksRecord& record);

}  // namespace tovi::platform
