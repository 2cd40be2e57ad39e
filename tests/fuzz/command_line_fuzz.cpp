// A game's program text read as a command line, with any set of existing programs: the first
// input byte says which prefixes count as programs. The program found is the quoted one or the
// shortest prefix that is a program, ending at a blank; no argument keeps a quote.

#include "fuzz_support.h"
#include "platform/core/command_line.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    if (size == 0) return 0;
    const unsigned rule = data[0];
    const std::string_view text = Bytes(data + 1, size - 1);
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
