/*
 * Finds, replaces, adds or removes one value in a registry file's text, working on lines and not
 * on a parsed tree. The text is cut into lines that keep their line feeds, the key's section is
 * looked up among them, then the value's run of lines within that section. Joining the untouched
 * lines again therefore gives back their exact bytes. The lines are views into the caller's text,
 * which must stay alive during a call; what is returned is a copy.
 */
#include "wine_registry_text.h"

#include <vector>

namespace tovi::platform {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The file's lines, each with its line feed (the last one may lack it).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::size_t take = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, take));
        text.remove_prefix(take);
    }
    return lines;
}

// The line feed goes first, then a carriage return before it, so a line reads the same with either
// line ending.
std::string_view Bare(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsKeyLine(std::string_view line) { return !line.empty() && line.front() == '['; }

// "[key] time": the key's path is everything up to the first ']' (the file writes a ']' inside a
// name escaped, never bare).
bool IsHeaderOf(std::string_view line, std::string_view key) {
    line = Bare(line);
    if (!IsKeyLine(line)) return false;
    // The line begins with '[', so a ']' found is at 1 or later and close - 1 cannot wrap: in
    // "[ab] 17" it is at 3, and two characters from 1 give "ab".
    std::size_t close = line.find(']');
    return close != std::string_view::npos && EqualIgnoringCase(line.substr(1, close - 1), key);
}

// The size test comes first so that the '=' can be looked up right behind the name. Requiring it
// there keeps a longer name with the same beginning from matching.
bool IsValueOf(std::string_view line, std::string_view name) {
    line = Bare(line);
    return line.size() > name.size() && line[name.size()] == '=' &&
           EqualIgnoringCase(line.substr(0, name.size()), name);
}

bool Continues(std::string_view line) {
    line = Bare(line);
    return !line.empty() && line.back() == '\\';
}

// '@' begins the key's default value. Lines with '#' do not count, so they alone do not keep a key
// from being removed as empty.
bool IsValueLine(std::string_view line) {
    line = Bare(line);
    return !line.empty() && (line.front() == '"' || line.front() == '@');
}

// Where the key's section lies among the lines: [header, end).
struct Section {
    std::size_t header = 0;
    std::size_t end = 0;
};

std::optional<Section> FindSection(const std::vector<std::string_view>& lines,
                                   std::string_view key) {
    // The first matching header wins. Its section runs up to the next key line or the end of the
    // text, blank lines included.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsHeaderOf(lines[i], key)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !IsKeyLine(lines[end])) ++end;
        return Section{i, end};
    }
    return std::nullopt;
}

// The value's lines within the section: [first, last).
std::optional<std::pair<std::size_t, std::size_t>> FindValue(
    const std::vector<std::string_view>& lines, const Section& section, std::string_view name) {
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        if (!IsValueOf(lines[i], name)) continue;
        // The line before `last` decides whether `last` belongs too; the section's end stops a
        // value whose final line still ends in a backslash.
        std::size_t last = i + 1;
        while (Continues(lines[last - 1]) && last < section.end) ++last;
        return std::make_pair(i, last);
    }
    return std::nullopt;
}

}  // namespace

RegistryValue FindRegistryValue(std::string_view text, std::string_view key,
                                std::string_view name) {
    RegistryValue value;
    auto lines = Lines(text);
    auto section = FindSection(lines, key);
    if (!section) return value;
    value.keyFound = true;
    if (auto found = FindValue(lines, *section, name)) {
        std::string joined;
        for (std::size_t i = found->first; i < found->second; ++i) joined += lines[i];
        // Only the final line feed goes; those between continued lines stay. SetRegistryValue adds
        // one back, so a value read here can be handed to it as it is.
        if (!joined.empty() && joined.back() == '\n') joined.pop_back();
        value.lines = std::move(joined);
    }
    return value;
}

std::string SetRegistryValue(std::string_view text, std::string_view key, std::string_view name,
                             const std::optional<std::string>& newLines, bool removeEmptyKey) {
    auto lines = Lines(text);
    auto section = FindSection(lines, key);
    if (!section) {
        if (!newLines) return std::string(text);
        // The last line may lack its line feed, and without one the new header would run on behind
        // it. Text ending in "x" goes on as "x", a blank line, the header and the value.
        std::string out(text);
        if (!out.empty() && out.back() != '\n') out += '\n';
        return out + "\n[" + std::string(key) + "]\n" + *newLines + "\n";
    }
    std::size_t first = section->end, last = section->end;
    if (auto found = FindValue(lines, *section, name)) {
        first = found->first;
        last = found->second;
    } else {
        // A new value goes after the section's last line that is not blank.
        while (first > section->header + 1 && Bare(lines[first - 1]).empty()) --first;
        // An empty range drops no line and only marks the place to insert. With the header at 4, a
        // value at 5, a blank at 6 and the end at 7, it is 6, so the blank still parts the keys.
        last = first;
    }
    // The key also goes when the named value was not there, provided the section has no other
    // value line.
    bool keyGoes = false;
    if (removeEmptyKey && !newLines) {
        keyGoes = true;
        for (std::size_t i = section->header + 1; i < section->end; ++i)
            if ((i < first || i >= last) && IsValueLine(lines[i])) keyGoes = false;
    }
    // A key goes with the blank line that parts it from the next one, or, when it is the last,
    // with the one that parted it from the key before.
    const bool endsBlank = Bare(lines[section->end - 1]).empty();
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (keyGoes && i >= section->header && i < section->end) {
            if (i == section->header && !endsBlank && out.size() >= 2 &&
                out.compare(out.size() - 2, 2, "\n\n") == 0)
                out.pop_back();
            continue;
        }
        // This comes before the range test below, so new lines are written even though the old
        // line at `first` is then dropped.
        if (i == first && newLines) {
            out += *newLines;
            out += '\n';
        }
        if (i >= first && i < last) continue;
        out += lines[i];
    }
    // Inserting behind the very last line is never reached by the loop, whose index stops one
    // short of it.
    if (first == lines.size() && newLines) {
        if (!out.empty() && out.back() != '\n') out += '\n';
        out += *newLines + "\n";
    }
    return out;
}

}  // namespace tovi::platform
