/*
 * Turns the record of changed drive letters into text and back, and keeps that text in one file
 * inside the prefix. Reading takes the size-limited file through ParseDiscLinks, which hands the
 * lines after the first to ParseLent; writing goes through FormatDiscLinks, whose field order and
 * words must match what ParseLent accepts. The first line is known by its position alone, so both
 * directions treat it apart from the rest.
 */
#include "disc_links_record.h"

#include "platform/core/file_system.h"
#include "platform/core/record_fields.h"
#include "platform/core/small_file.h"

namespace tovi::platform {
namespace {
constexpr const char* kFileName = "/tovi-disc-links";
constexpr std::size_t kMostBytes = 256 * 1024;
constexpr std::string_view kLent = "LENT";

const char* RegistryWord(LentLetter::Registry registry) {
    switch (registry) {
        case LentLetter::Registry::Value:
            return "VALUE";
        case LentLetter::Registry::Key:
            return "KEY";
        case LentLetter::Registry::Untouched:
            break;
    }
    return "NONE";
}

std::optional<LentLetter> ParseLent(std::string_view line) {
    auto words = RecordWords(line);
    // The letter must be a single capital from D to Q; the record holds it in lower case, so "E"
    // becomes 'e' below.
    if (words.size() != 7 || words[0] != kLent || words[1].size() != 1 || words[1][0] < 'D' ||
        words[1][0] > 'Q')
        return std::nullopt;
    LentLetter lent;
    lent.letter = static_cast<char>(words[1][0] - 'A' + 'a');
    std::optional<std::string> root;
    // All four fields must decode, but only the root must also hold a value: the links and the
    // registry value may be unset.
    if (!ReadHexField(words[2], root) || !root || !ReadHexField(words[3], lent.linkBefore) ||
        !ReadHexField(words[4], lent.deviceLinkBefore) || !ReadHexField(words[6], lent.valueBefore))
        return std::nullopt;
    lent.root = *root;
    // NONE keeps the default, Untouched; an unknown word refuses the whole line.
    if (words[5] == "VALUE")
        lent.registry = LentLetter::Registry::Value;
    else if (words[5] == "KEY")
        lent.registry = LentLetter::Registry::Key;
    else if (words[5] != "NONE")
        return std::nullopt;
    return lent;
}
}  // namespace

LentLetter* DiscLinksRecord::Lent(char letter) {
    for (auto& l : lent)
        if (l.letter == letter) return &l;
    return nullptr;
}

std::string FormatDiscLinks(const DiscLinksRecord& record) {
    std::string text(record.ourLetters.begin(), record.ourLetters.end());
    // Written even when there are no letters: without it the first lent line would stand at index
    // 0 and be read as a list of letters.
    text += "\n";
    for (const auto& l : record.lent) {
        text += std::string(kLent) + " " + static_cast<char>(l.letter - 'a' + 'A') + " " +
                HexField(l.root) + " " + HexField(l.linkBefore) + " " +
                HexField(l.deviceLinkBefore) + " " + RegistryWord(l.registry) + " " +
                HexField(l.valueBefore) + "\n";
    }
    for (const auto& line : record.laterLines) text += line + "\n";
    return text;
}

DiscLinksRecord ParseDiscLinks(std::string_view text) {
    DiscLinksRecord record;
    auto lines = RecordLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            // The earlier builds' line: every lower-case letter in it.
            for (char c : lines[0])
                if (c >= 'a' && c <= 'z') record.ourLetters.insert(c);
            continue;
        }
        if (lines[i].empty()) continue;
        // The first line for a letter wins. A repeated or malformed LENT line ends up in neither
        // list, because the branch below takes only lines that begin with another word.
        if (auto lent = ParseLent(lines[i]); lent && !record.Lent(lent->letter))
            record.lent.push_back(*lent);
        else if (RecordWords(lines[i]).empty() || RecordWords(lines[i])[0] != kLent)
            record.laterLines.emplace_back(lines[i]);
    }
    return record;
}

std::optional<DiscLinksRecord> ReadDiscLinks(const std::string& prefix) {
    SmallFile file = ReadSmallFile(prefix + kFileName, kMostBytes, Links::Refuse);
    if (file.status == SmallFile::Status::Missing) return DiscLinksRecord{};
    if (file.status != SmallFile::Status::Read) return std::nullopt;
    return ParseDiscLinks(file.bytes);
}

bool WriteDiscLinks(const std::string& prefix, const DiscLinksRecord& record) {
    LinuxFileSystem files;
    std::string path = prefix + kFileName;
    if (record.IsEmpty()) {
        std::string reason;
        // A removal that fails because no file was there still counts as success.
        return files.Remove(path, &reason) || files.Kind(path) == FileKind::Missing;
    }
    return files.Replace(path, FormatDiscLinks(record));
}

}  // namespace tovi::platform
