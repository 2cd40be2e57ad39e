#include "wine_start.h"

#include "platform/core/paths.h"

namespace tovi::platform {
namespace {

constexpr const char* kMenuBuilderOff = "winemenubuilder.exe=d";

}  // namespace

WineStartPlan PlanWineStart(const WineInstallation& wine, const WineProgram& program,
                            const Environment& environment,
                            const std::optional<std::string>& prefix) {
    if (wine.wine.empty()) return {WineStartStatus::NoWine, {}};
    if (NeedsWine32(program.machine) && !wine.runs32) return {WineStartStatus::NoWine32, {}};
    if (program.machine == Machine::Amd64 && !wine.runs64) return {WineStartStatus::NoWine64, {}};

    WineStart start;
    start.argv = {wine.wine, program.path};
    start.argv.insert(start.argv.end(), program.arguments.begin(), program.arguments.end());
    start.folder = FolderPart(program.path);

    if (prefix) start.environment.emplace_back("WINEPREFIX", *prefix);
    if (!environment.Get("WINEDEBUG")) start.environment.emplace_back("WINEDEBUG", "-all");
    const std::string overrides = environment.Get("WINEDLLOVERRIDES").value_or("");
    start.environment.emplace_back("WINEDLLOVERRIDES", overrides.empty()
                                                           ? kMenuBuilderOff
                                                           : overrides + ";" + kMenuBuilderOff);
    return {WineStartStatus::Ready, std::move(start)};
}

}  // namespace tovi::platform
