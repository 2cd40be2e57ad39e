/*
 * Decides whether the installed Wine can run a program and, if so, puts together the command,
 * folder and variables for it. It starts nothing itself. The checks come first, so a plan that is
 * not Ready carries an empty start. The variables depend on both the launcher's environment and
 * the game's own settings, the latter going first for the DLL overrides.
 */
#include "wine_start.h"

#include <algorithm>
#include <string_view>

#include "platform/core/ascii.h"
#include "platform/core/paths.h"

namespace tovi::platform {
namespace {

// The mode "d" disables the named module in Wine's override syntax.
constexpr const char* kMenuBuilderOff = "winemenubuilder.exe=d";

// The value of the game's own setting of that name (the last one), if any.
std::optional<std::string> OwnValue(const EnvironmentSettings& own, std::string_view name) {
    // The loop runs to its end on purpose: a later setting of the same name replaces an earlier
    // one.
    std::optional<std::string> value;
    for (const auto& [n, v] : own)
        if (n == name) value = v;
    return value;
}

// True when WINEDLLOVERRIDES names the desktop-menu builder: entries "names=mode" apart by ';',
// names apart by ',', with or without their extension, in any letter case.
bool NamesMenuBuilder(std::string_view overrides) {
    while (!overrides.empty()) {
        std::string_view entry = overrides.substr(0, overrides.find(';'));
        // The extra 1 takes the ';' along. The last entry has none, and the minimum keeps the
        // removal within the text: "a=n;b=d" loses 4 characters, then 3.
        overrides.remove_prefix(std::min(overrides.size(), entry.size() + 1));
        std::string_view names = entry.substr(0, entry.find('='));
        while (!names.empty()) {
            std::string_view name = names.substr(0, names.find(','));
            names.remove_prefix(std::min(names.size(), name.size() + 1));
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            std::string lower(name);
            for (char& c : lower) c = AsciiLower(c);
            if (lower == "winemenubuilder" || lower == "winemenubuilder.exe") return true;
        }
    }
    return false;
}

}  // namespace

WineStartPlan PlanWineStart(const WineInstallation& wine, const WineProgram& program,
                            const Environment& environment,
                            const std::optional<std::string>& prefix,
                            const EnvironmentSettings& own) {
    if (wine.wine.empty()) return {WineStartStatus::NoWine, {}};
    // A missing Wine was ruled out above, so this and the next check speak only of the program's
    // width.
    if (NeedsWine32(program.machine) && !wine.runs32) return {WineStartStatus::NoWine32, {}};
    if (program.machine == Machine::Amd64 && !wine.runs64) return {WineStartStatus::NoWine64, {}};

    WineStart start;
    start.argv = {wine.wine, program.path};
    start.argv.insert(start.argv.end(), program.arguments.begin(), program.arguments.end());
    start.folder = FolderPart(program.path);

    if (prefix) start.environment.emplace_back("WINEPREFIX", *prefix);
    if (!environment.Get("WINEDEBUG") && !OwnValue(own, "WINEDEBUG"))
        start.environment.emplace_back("WINEDEBUG", "-all");
    const std::optional<std::string> owned = OwnValue(own, "WINEDLLOVERRIDES");
    // The game's value replaces the launcher's as a whole, even when it is empty; the two are not
    // merged.
    const std::string overrides = owned ? *owned : environment.Get("WINEDLLOVERRIDES").value_or("");
    // Only the game's own value can keep the builder on. Otherwise the entry is appended: "d3d9=n"
    // becomes "d3d9=n;winemenubuilder.exe=d".
    if (owned && NamesMenuBuilder(*owned))
        start.environment.emplace_back("WINEDLLOVERRIDES", overrides);
    else
        start.environment.emplace_back("WINEDLLOVERRIDES", overrides.empty()
                                                               ? kMenuBuilderOff
                                                               : overrides + ";" + kMenuBuilderOff);
    return {WineStartStatus::Ready, std::move(start)};
}

}  // namespace tovi::platform
