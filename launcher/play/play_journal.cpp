#include "play_journal.h"

#include <cstdio>
#include <vector>

#include "launcher/history/play_log.h"

namespace tovi {
namespace {
constexpr std::string_view kMagic = "tovi-play 1";

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::optional<std::string> FromHex(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

// A decimal number and nothing else, within [min, max].
std::optional<std::int64_t> Number(std::string_view text, std::int64_t min, std::int64_t max) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::vector<std::string_view> Lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        auto end = bytes.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(bytes);  // a line cut short: the keeper or a crash during a write
            break;
        }
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The identity a keeper or game line holds: "<pid> <start ticks> <boot id>".
std::optional<platform::ProcessIdentity> Identity(std::string_view text) {
    auto first = text.find(' ');
    auto second = first == std::string_view::npos ? first : text.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    auto pid = Number(text.substr(0, first), 1, INT32_MAX);
    auto ticks = Number(text.substr(first + 1, second - first - 1), 0, INT64_MAX);
    std::string_view boot = text.substr(second + 1);
    if (!pid || !ticks || !platform::IsBootId(boot)) return std::nullopt;
    return platform::ProcessIdentity{static_cast<int>(*pid), static_cast<std::uint64_t>(*ticks),
                                     std::string(boot)};
}
}  // namespace

std::string FormatJournalHead(const PlayJournal& j) {
    std::string out(kMagic);
    out += "\ngroup " + std::to_string(j.group) + "\nslot " + std::to_string(j.slot);
    out += "\ntitle " + Hex(j.title) + "\nlog " + Hex(j.logPath);
    out += "\nstart " + play_log::FormatStamp(j.start);
    out += "\nsteady " + std::to_string(j.steadyStart);
    out += std::string("\nmode ") + (j.waitsForGame ? "auto" : "manual") + "\n";
    return out;
}

namespace {
std::string IdentityLine(std::string_view key, const platform::ProcessIdentity& process) {
    return std::string(key) + " " + std::to_string(process.pid) + " " +
           std::to_string(process.startTicks) + " " + process.bootId + "\n";
}
}  // namespace

std::string FormatJournalKeeper(const platform::ProcessIdentity& keeper) {
    return IdentityLine("keeper", keeper);
}

std::string FormatJournalGame(const platform::ProcessIdentity& game) {
    return IdentityLine("game", game);
}

std::optional<PlayJournal> ParseJournal(std::string_view bytes) {
    auto lines = Lines(bytes);
    // The head is whole, or the journal is nobody's: a head is written in one go.
    if (lines.size() < 8 || lines[0] != kMagic) return std::nullopt;
    auto value = [&](std::size_t i, std::string_view key) -> std::optional<std::string_view> {
        std::string_view line = lines[i];
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != ' ')
            return std::nullopt;
        return line.substr(key.size() + 1);
    };
    PlayJournal j;
    auto group = value(1, "group"), slot = value(2, "slot"), title = value(3, "title");
    auto log = value(4, "log"), start = value(5, "start"), steady = value(6, "steady");
    auto mode = value(7, "mode");
    if (!group || !slot || !title || !log || !start || !steady || !mode) return std::nullopt;
    auto g = Number(*group, 0, 7), s = Number(*slot, 0, 14);
    auto t = FromHex(*title), path = FromHex(*log);
    auto steadyStart = Number(*steady, 0, INT64_MAX);
    if (!g || !s || !t || t->empty() || !path || !steadyStart) return std::nullopt;
    if (*mode != "auto" && *mode != "manual") return std::nullopt;
    j.group = static_cast<int>(*g);
    j.slot = static_cast<int>(*s);
    j.title = *t;
    j.logPath = *path;
    // The stamp as the log holds it, and nothing else.
    j.start = play_log::ParseStamp(*start);
    if (play_log::FormatStamp(j.start) != *start) return std::nullopt;
    j.steadyStart = *steadyStart;
    j.waitsForGame = *mode == "auto";
    // The processes and the keepers' notes, in any order. A line cut short (the power went
    // during its write) can only be the last one, without its line end, and is passed over.
    // Even one that reads as a line may have lost its end: it is never taken.
    std::size_t whole = lines.size() - (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
    std::vector<platform::KeeperNote> notes;
    for (std::size_t i = 8; i < whole; ++i) {
        std::optional<platform::ProcessIdentity>* named = nullptr;
        std::optional<std::string_view> text;
        if ((text = value(i, "keeper")))
            named = &j.keeper;
        else if ((text = value(i, "game")))
            named = &j.game;
        if (named) {
            auto identity = Identity(*text);
            if (!identity || *named) return std::nullopt;  // damaged, or named twice
            *named = identity;
            continue;
        }
        auto note = platform::ParseKeeperNote(std::string(lines[i]) + "\n");
        if (!note) return std::nullopt;
        notes.push_back(*note);
    }
    // The first end of the journal's own process counts; those of earlier plays' keepers,
    // which may still be running when a new play begins, are passed over.
    for (const auto& note : notes) {
        if (j.Ender() && note.process == *j.Ender()) {
            j.end = note;
            break;
        }
    }
    return j;
}

}  // namespace tovi
