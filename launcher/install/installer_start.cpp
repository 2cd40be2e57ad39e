#include "installer_start.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/wine/wine_program.h"

namespace tovi {
namespace {

using Way = InstallerStart::Way;

// As much of a script's first line as the system reads to find its interpreter.
constexpr std::size_t kInterpreterLine = 256;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The interpreter a "#!" line names and the one argument the system gives it from that line,
// read as the system reads it; nullopt when it names none by its full path.
std::optional<platform::CommandLine> Interpreter(std::string_view head) {
    std::string_view line = head.substr(2);
    line = Trimmed(line.substr(0, line.find('\n')));
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    std::string_view program = line.substr(0, end);
    if (program.empty() || program.front() != '/') return std::nullopt;
    platform::CommandLine command{std::string(program), {}, {}};
    std::string_view argument = Trimmed(line.substr(end));
    if (!argument.empty()) command.arguments.emplace_back(argument);
    return command;
}

}  // namespace

InstallerStart PlanInstallerStart(platform::FileSystem& files, const DiscInstaller& installer,
                                  const std::string& root) {
    if (platform::IsWindowsProgramFile(files, installer.path)) return {Way::Wine, {}};
    auto bytes = files.OpenBytes(installer.path);
    std::size_t length =
        bytes ? static_cast<std::size_t>(std::min<std::uint64_t>(bytes->Size(), kInterpreterLine))
              : 0;
    std::string head = bytes ? bytes->Read(0, length).value_or("") : "";
    bool script = head.starts_with("#!");
    bool native = head.starts_with(
        "\x7f"
        "ELF");
    if (!script && !native) return {Way::Desktop, {}};
    platform::CommandLine own{installer.path, installer.arguments, root};
    if (files.CanExecute(installer.path)) return {Way::Process, own};
    if (native) return {Way::NotPermitted, {}};
    // A script the disc does not let run is run by its interpreter, as the system would run it.
    auto command = Interpreter(head);
    if (!command) return {Way::NotPermitted, {}};
    command->arguments.push_back(installer.path);
    command->arguments.insert(command->arguments.end(), installer.arguments.begin(),
                              installer.arguments.end());
    command->folder = root;
    return {Way::Process, *command};
}

}  // namespace tovi
