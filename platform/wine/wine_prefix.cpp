/*
 * Chooses the Wine prefix from the environment and resolves drive letters through its "dosdevices"
 * folder. ToLinuxPath splits the text with ParseWindowsPath, requires an entry for the drive, and
 * hands the rest to FindPathIgnoringCase. It shares HasEntry with FirstUnusedDriveLetter, so both
 * agree on when a letter is taken.
 */
#include "wine_prefix.h"

#include <algorithm>

#include "path_lookup.h"
#include "platform/core/ascii.h"

namespace tovi::platform {
namespace {

// True when the folder holds an entry of that name, even a link that leads nowhere.
bool HasEntry(FileSystem& files, const std::string& folder, const std::string& name) {
    if (files.Kind(folder + name) != FileKind::Missing) return true;
    // The listing can still name an entry that Kind reports as Missing. A folder that cannot be
    // listed counts as not holding the name.
    auto entries = files.List(folder);
    return entries && std::find(entries->begin(), entries->end(), name) != entries->end();
}

}  // namespace

std::optional<std::string> WinePrefix(const Environment& environment) {
    auto prefix = environment.Get("WINEPREFIX");
    if (prefix && !prefix->empty()) {
        // A relative WINEPREFIX ends the search instead of falling back to HOME; an empty one
        // counts as unset.
        if (prefix->front() != '/') return std::nullopt;
        return prefix;
    }
    auto home = environment.Get("HOME");
    if (!home || home->empty() || home->front() != '/') return std::nullopt;
    if (home->back() != '/') *home += '/';
    return *home + ".wine";
}

char FirstUnusedDriveLetter(FileSystem& files, const std::optional<std::string>& prefix) {
    if (!prefix || prefix->empty()) return 'D';
    std::string devices = *prefix + (prefix->back() == '/' ? "" : "/") + "dosdevices/";
    for (char letter = 'd'; letter <= 'q'; ++letter) {
        const std::string name = std::string(1, letter) + ':';
        // Either link takes the letter: with "d:" and "e::" present the answer is 'F'.
        if (!HasEntry(files, devices, name) && !HasEntry(files, devices, name + ':'))
            return AsciiUpper(letter);
    }
    // Callers cannot tell this 'D' from one that is really unused.
    return 'D';
}

std::optional<WindowsPath> ParseWindowsPath(std::string_view text) {
    if (text.size() < 3 || !IsAsciiLetter(text[0]) || text[1] != ':' || text[2] != '\\')
        return std::nullopt;
    // The rest keeps its leading backslash: "C:\Games\a.exe" gives 'c' and "\Games\a.exe". It is a
    // view into `text`, which must outlive the result.
    return WindowsPath{AsciiLower(text[0]), text.substr(2)};
}

Translation ToLinuxPath(FileSystem& files, const std::optional<std::string>& prefix,
                        std::string_view windowsPath) {
    auto parsed = ParseWindowsPath(windowsPath);
    // Tested before the prefix, so text that is no Windows path is reported as such even without a
    // prefix.
    if (!parsed) return {TranslateStatus::NotWindowsPath, {}};
    if (!prefix || prefix->empty()) return {TranslateStatus::NoDriveLink, {}};
    std::string devices = *prefix;
    if (devices.back() != '/') devices += '/';
    devices += "dosdevices/";
    const std::string link = std::string(1, parsed->drive) + ':';
    // The link itself must be there; where it leads (relative links are taken from
    // "dosdevices") is the system's business when the rest is looked up below it.
    if (!HasEntry(files, devices, link)) return {TranslateStatus::NoDriveLink, {}};

    // For "D:\setup.exe" the lookup starts at "dosdevices/d:" with "\setup.exe" as the rest.
    auto found = FindPathIgnoringCase(files, devices + link, parsed->rest);
    switch (found.status) {
        case LookupStatus::Found:
            return {TranslateStatus::Found, found.path};
        case LookupStatus::LeavesRoot:
            return {TranslateStatus::LeavesDrive, {}};
        case LookupStatus::Missing:
            break;
    }
    return {TranslateStatus::Missing, {}};
}

Translation ToLinuxPath(const std::optional<std::string>& prefix, std::string_view windowsPath) {
    LinuxFileSystem files;
    return ToLinuxPath(files, prefix, windowsPath);
}

}  // namespace tovi::platform
