#pragma once
// A game's stored program text read as a command line: the program, then its arguments.
// Works on CP932 or UTF-8 bytes alike: a blank, a double quote and '/' never occur inside a
// character of either.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovi::platform {

struct CommandLine {
    std::string program;  // as written in the text, or made absolute by the launcher
    std::vector<std::string> arguments;
    std::string folder;  // the program's folder, where the game runs

    bool operator==(const CommandLine&) const = default;
};

// The program is the text inside a leading pair of double quotes, or else the shortest prefix,
// ending at a blank or at the end, for which `isProgram` holds (the way an unquoted command
// line resolves). The rest are the arguments, split at blanks, double quotes grouping an
// argument that holds blanks. nullopt when no program is found. `folder` is left empty.
std::optional<CommandLine> SplitCommandLine(
    std::string_view text, const std::function<bool(const std::string&)>& isProgram);

}  // namespace tovi::platform
