/*
 * Chooses the Wine prefix from the environment and turns a Windows path into a Linux one through
 * the prefix's drive links. The drive letter picks the link in "dosdevices", and the rest of the
 * path is looked up below it without regard to case.
 */
#include "wine_prefix.h"

#include <sys/stat.h>

#include "path_lookup.h"

namespace tovi::platform {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<std::string> WinePrefix(const Environment& environment) {
    auto prefix = environment.Get("WINEPREFIX");
    if (prefix && !prefix->empty()) {
        // A relative WINEPREFIX means no prefix at all; it does not fall back to HOME.
        if (prefix->front() != '/') return std::nullopt;
        return prefix;
    }
    auto home = environment.Get("HOME");
    if (!home || home->empty() || home->front() != '/') return std::nullopt;
    if (home->back() != '/') *home += '/';
    return *home + ".wine";
}

std::optional<WindowsPath> ParseWindowsPath(std::string_view text) {
    if (text.size() < 3 || !IsLetter(text[0]) || text[1] != ':' || text[2] != '\\')
        return std::nullopt;
    const char drive = text[0] >= 'A' && text[0] <= 'Z' ? static_cast<char>(text[0] + 32) : text[0];
    // The rest keeps its leading backslash and is a view into `text`: "C:\Games\a.exe" gives 'c'
    // and "\Games\a.exe".
    return WindowsPath{drive, text.substr(2)};
}

Translation ToLinuxPath(const std::optional<std::string>& prefix, std::string_view windowsPath) {
    auto parsed = ParseWindowsPath(windowsPath);
    if (!parsed) return {TranslateStatus::NotWindowsPath, {}};
    if (!prefix) return {TranslateStatus::NoDriveLink, {}};
    std::string root = *prefix;
    // A given prefix must not be empty, as back() needs a character; WinePrefix never returns an
    // empty one. "/home/u/.wine" and drive 'c' make "/home/u/.wine/dosdevices/c:".
    if (root.back() != '/') root += '/';
    root += "dosdevices/";
    root += parsed->drive;
    root += ':';
    // The link itself must be there; where it leads (relative links are taken from
    // "dosdevices") is the system's business when the rest is looked up below it.
    struct stat st {};
    if (::lstat(root.c_str(), &st) != 0) return {TranslateStatus::NoDriveLink, {}};

    auto found = FindPathIgnoringCase(root, parsed->rest);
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

}  // namespace tovi::platform
