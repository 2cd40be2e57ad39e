#include "disc_installer.h"

#include "platform/core/command_line.h"
#include "platform/core/cp932.h"
#include "platform/core/file_tests.h"
#include "platform/wine/path_lookup.h"

namespace tovi {
namespace {

using Status = DiscInstaller::Status;

// The name Windows opens for `name`: the dots and blanks at the end of its last part dropped
// ("setup.exe." opens "setup.exe"), unless that part is all dots (".", "..") or nothing
// would be left of it.
std::string WindowsFileName(std::string name) {
    std::size_t start = name.find_last_of("/\\");
    start = start == std::string::npos ? 0 : start + 1;
    if (name.find_first_not_of('.', start) == std::string::npos) return name;
    std::size_t end = name.find_last_not_of(". ");
    if (end == std::string::npos || end < start) return name;
    name.resize(end + 1);
    return name;
}

// One candidate name of the text looked up on the disc.
DiscInstaller Look(const std::string& root, const std::string& candidate) {
    const std::string name = WindowsFileName(candidate);
    auto found = platform::FindPathIgnoringCase(root, name);
    if (found.status == platform::LookupStatus::LeavesRoot) return {Status::LeavesDisc, {}, {}};
    if (found.status != platform::LookupStatus::Found) return {};
    if (!platform::LiesWithin(root, found.path)) return {Status::LeavesDisc, {}, {}};
    if (!platform::IsRegularFile(found.path)) return {};
    return {Status::Found, found.path, {}};
}

}  // namespace

DiscInstaller FindDiscInstaller(const std::string& root, std::string_view cp932Text) {
    // Converted once: names and arguments are in the file system's form from here on.
    auto converted = platform::Cp932ToUtf8(cp932Text);
    if (!converted) return {Status::Missing, {}, {}};
    const std::string& text = *converted;
    // Of the candidates tried, one that leads off the disc is told as such, not as missing.
    bool leaves = false;
    auto isInstaller = [&](const std::string& candidate) {
        DiscInstaller one = Look(root, candidate);
        leaves = leaves || one.status == Status::LeavesDisc;
        return one.status == Status::Found;
    };
    auto command = platform::SplitCommandLine(text, isInstaller);
    if (!command) return {leaves ? Status::LeavesDisc : Status::Missing, {}, {}};
    // A quoted program is taken as it stands: it is looked up only now.
    DiscInstaller installer = Look(root, command->program);
    if (installer.status == Status::Found) installer.arguments = std::move(command->arguments);
    return installer;
}

}  // namespace tovi
