// A game's program text read as a command line, with any set of existing programs: the first
// input byte says which prefixes count as programs. The program found is the quoted one or the
// shortest prefix that is a program, ending at a blank; no argument keeps a quote. The game's
// own settings read off its front are names of their form with values that keep no quote, and
// the program part after them begins with no further setting.

#include "fuzz_support.h"
#include "platform/core/command_line.h"
#include "platform/core/game_settings.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

void CheckSettings(std::string_view text) {
    using tovi::fuzz::Require;
    const char* const home[] = {"HOME=/home/u", nullptr};
    const tovi::platform::Environment launcher(home);
    auto settings = tovi::platform::ReadGameSettings(text, launcher);
    Require(settings.programAt <= text.size(), "the program part lies in the text");
    if (settings.variables.empty() || !settings.readable) {
        Require(settings.programAt == 0, "a text without settings is the program text whole");
        return;
    }
    for (const auto& [name, value] : settings.variables) {
        Require(!name.empty() && IsNameStart(name.front()), "a name begins with a letter or _");
        for (char c : name)
            Require(IsNameStart(c) || (c >= '0' && c <= '9'), "a name is letters, digits, _");
        Require(value.find('"') == std::string::npos, "a value keeps no quote");
    }
    // Read again, the program part has no settings of its own.
    auto rest = tovi::platform::ReadGameSettings(text.substr(settings.programAt), launcher);
    Require(rest.variables.empty(), "the settings end where the program begins");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    if (size == 0) return 0;
    const unsigned rule = data[0];
    const std::string_view text = Bytes(data + 1, size - 1);
    CheckSettings(text);
    // A candidate is a program when its length has its bit set in the rule.
    auto isProgram = [&](const std::string& candidate) {
        return ((rule >> (candidate.size() % 8)) & 1) != 0;
    };
    auto command = platform::SplitCommandLine(text, isProgram);
    if (!command) return 0;

    const std::string_view trimmed = text.substr(text.find_first_not_of(" \t"));
    Require(!command->program.empty(), "a program is never empty");
    Require(command->folder.empty(), "the folder is left to the caller");
    if (trimmed.front() == '"') {
        Require(trimmed.substr(1, command->program.size()) == command->program &&
                    trimmed[command->program.size() + 1] == '"',
                "a quoted program is the text inside the quotes");
    } else {
        const std::size_t end = command->program.size();
        Require(trimmed.substr(0, end) == command->program, "the program begins the text");
        Require(end == trimmed.size() || IsBlank(trimmed[end]), "the program ends at a blank");
        Require(!IsBlank(command->program.back()), "the program ends in no blank");
        Require(isProgram(command->program), "the program is a program");
        for (std::size_t shorter = 1; shorter < end; ++shorter)
            Require(!IsBlank(trimmed[shorter]) || IsBlank(trimmed[shorter - 1]) ||
                        !isProgram(std::string(trimmed.substr(0, shorter))),
                    "no shorter prefix is a program");
    }
    for (const auto& argument : command->arguments)
        Require(argument.find('"') == std::string::npos, "an argument keeps no quote");
    return 0;
}
