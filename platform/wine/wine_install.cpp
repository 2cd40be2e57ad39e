/*
 * Looks for an executable "wine" along PATH, then resolves its links to see whether it is Debian's
 * script. Only then are the two loaders checked; otherwise both capabilities keep their default of
 * true.
 */
#include "wine_install.h"

#include <limits.h>
#include <stdlib.h>

#include <memory>
#include <string_view>

#include "platform/core/file_tests.h"

namespace tovi::platform {
namespace {

constexpr std::string_view kDefaultPath = "/usr/local/bin:/usr/bin:/bin";
constexpr std::string_view kDebianScript = "/bin/wine-stable";

std::string FindOnPath(std::string_view path, const std::string& name) {
    std::size_t begin = 0;
    // With "<=" an empty PATH still ends cleanly: its one empty entry is skipped and begin moves
    // past the end.
    while (begin <= path.size()) {
        std::size_t end = path.find(':', begin);
        if (end == std::string_view::npos) end = path.size();
        std::string folder(path.substr(begin, end - begin));
        begin = end + 1;
        if (folder.empty() || folder.front() != '/') continue;
        if (folder.back() != '/') folder += '/';
        if (IsExecutableFile(folder + name)) return folder + name;
    }
    return {};
}

std::string RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), &::free);
    return real ? std::string(real.get()) : std::string();
}

}  // namespace

WineInstallation FindWine(const Environment& environment) {
    WineInstallation found;
    auto path = environment.Get("PATH");
    // A PATH that is set but empty finds nothing; the default serves only an unset one.
    found.wine = FindOnPath(path ? std::string_view(*path) : kDefaultPath, "wine");
    if (found.wine.empty()) return found;

    const std::string real = RealPath(found.wine);
    // A path that could not be resolved is empty and stops here too.
    if (real.size() <= kDebianScript.size() || !real.ends_with(kDebianScript)) return found;
    // "/usr/bin/wine-stable" loses "/bin/wine-stable", so the loaders are sought in
    // "/usr/lib/wine/".
    const std::string loaders = real.substr(0, real.size() - kDebianScript.size()) + "/lib/wine/";
    found.runs32 = IsExecutableFile(loaders + "wine");
    found.runs64 = IsExecutableFile(loaders + "wine64");
    if (!found.runs32 && !found.runs64) found.wine.clear();  // the script has nothing to run
    return found;
}

}  // namespace tovi::platform
