#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "disc_links_record.h"
#include "platform/core/file_system.h"
#include "platform/core/small_file.h"
#include "wine_disc_view.h"
#include "wine_lent_letter.h"
#include "wine_registry_text.h"
#include "wine_server.h"

namespace tovi::platform {
namespace {

constexpr std::string_view kDrivesKey = "Software\\\\Wine\\\\Drives";
// A prefix's machine registry is a few megabytes.
constexpr std::size_t kMostRegistryBytes = 64 * 1024 * 1024;

enum class Entry { Missing, Link, Other };

Entry Look(const std::string& path, std::optional<std::string>& target) {
    target.reset();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Entry::Missing : Entry::Other;
    if (!S_ISLNK(st.st_mode)) return Entry::Other;
    char buffer[4096];
    ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return Entry::Other;
    target = std::string(buffer, static_cast<std::size_t>(n));
    return Entry::Link;
}

// Points the link at `target` in one step: a new link renamed over the old one, so Wine never
// finds the letter missing.
bool PointLink(const std::string& link, const std::string& target) {
    std::string fresh = link + ".tovi-new";
    ::unlink(fresh.c_str());
    if (::symlink(target.c_str(), fresh.c_str()) != 0) return false;
    if (::rename(fresh.c_str(), link.c_str()) == 0) return true;
    ::unlink(fresh.c_str());
    return false;
}

struct Letter {
    Letter(const std::string& prefix, char letter)
        : lower(static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter)),
          link(prefix + "/dosdevices/" + lower + ":"),
          deviceLink(link + ":"),
          valueName(std::string("\"") + lower + ":\""),
          cdromValue(valueName + "=\"cdrom\"") {}
    char lower;
    std::string link, deviceLink, valueName, cdromValue;
};

// The prefix's registry text, when it is one of Wine's.
std::optional<std::string> ReadRegistry(const std::string& path) {
    SmallFile file = ReadSmallFile(path, kMostRegistryBytes, Links::Follow);
    if (file.status != SmallFile::Status::Read ||
        file.bytes.compare(0, kWineRegistryHeader.size(), kWineRegistryHeader) != 0)
        return std::nullopt;
    return std::move(file.bytes);
}

bool SaveRegistry(const std::string& path, const std::string& text) {
    LinuxFileSystem files;
    return files.Save(path, text) != SaveWay::Failed;
}

bool ServerGone(const std::string& prefix, const WineServerWait& wait) {
    SystemSleeper real;
    return WaitForWineServerEnd(prefix, wait.limit, wait.sleeper ? *wait.sleeper : real,
                                wait.serverFolders);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

LendOutcome LendLetter(const LetterLoan& loan, const WineServerWait& wait) {
    const Letter letter(loan.prefix, loan.letter);
    if (loan.prefix.empty() || loan.prefix.front() != '/' || !IsFolder(loan.prefix + "/dosdevices"))
        return LendOutcome::NoPrefix;
    if (letter.lower < 'd' || letter.lower > 'q' || loan.view.empty()) return LendOutcome::Failed;
    bool serverGone = ServerGone(loan.prefix, wait);
    // Other letters lent now may be a play's that goes on (one the user ended while its game
    // still runs): they stay. What a crash left of this letter is kept below as the state to
    // go back to; what it left of others goes back at the next start.
    auto record = ReadDiscLinks(loan.prefix);
    if (!record) return LendOutcome::Failed;

    LentLetter entry;
    if (const LentLetter* left = record->Lent(letter.lower)) {
        entry = *left;  // its registry could not be put back yet: what it held before still holds
    } else {
        entry.letter = letter.lower;
        std::optional<std::string> target;
        if (Look(letter.link, target) == Entry::Other) return LendOutcome::LetterTaken;
        entry.linkBefore = target;
        if (Look(letter.deviceLink, target) == Entry::Other) return LendOutcome::LetterTaken;
        entry.deviceLinkBefore = target;
    }

    const std::string registryPath = loan.prefix + "/system.reg";
    std::optional<std::string> registry;
    if (serverGone) registry = ReadRegistry(registryPath);
    bool setType = false;
    if (registry) {
        RegistryValue value = FindRegistryValue(*registry, kDrivesKey, letter.valueName);
        setType = value.lines != letter.cdromValue;
        if (setType && entry.registry == LentLetter::Registry::Untouched) {
            entry.registry =
                value.keyFound ? LentLetter::Registry::Value : LentLetter::Registry::Key;
            entry.valueBefore = value.lines;
        }
    }

    if (!MakeDiscView(loan.view, loan.discRoot, loan.label, loan.serial))
        return LendOutcome::Failed;
    entry.root = loan.view;
    if (LentLetter* kept = record->Lent(letter.lower))
        *kept = entry;
    else
        record->lent.push_back(entry);
    // Noted before anything changes, so that a crash at any moment leaves what to put back.
    if (!WriteDiscLinks(loan.prefix, *record)) {
        RemoveDiscView(loan.view);
        return LendOutcome::Failed;
    }
    std::optional<std::string> target;
    if (!PointLink(letter.link, loan.view)) {
        ReturnLetter(loan.prefix, letter.lower, wait);
        return LendOutcome::Failed;
    }
    // The disc has no device Wine could read; the user's device link would give another disc's
    // label.
    if (Look(letter.deviceLink, target) == Entry::Link) ::unlink(letter.deviceLink.c_str());

    if (!setType) return serverGone && registry ? LendOutcome::Lent : LendOutcome::LentWithoutType;
    std::string changed =
        SetRegistryValue(*registry, kDrivesKey, letter.valueName, letter.cdromValue, false);
    // A server that started meanwhile would write its own copy back: the next play tells.
    if (!IsWineServerRunning(loan.prefix, wait.serverFolders) &&
        SaveRegistry(registryPath, changed))
        return LendOutcome::Lent;
    return LendOutcome::LentWithoutType;
}

ReturnOutcome ReturnLetter(const std::string& prefix, char letterGiven,
                           const WineServerWait& wait) {
    const Letter letter(prefix, letterGiven);
    auto record = ReadDiscLinks(prefix);
    if (!record) return ReturnOutcome::Failed;
    LentLetter* entry = record->Lent(letter.lower);
    if (!entry) return ReturnOutcome::NotLent;

    // Only what is still as the launcher left it goes back: a link the user set since stays.
    std::optional<std::string> target;
    if (Look(letter.link, target) == Entry::Link && target == entry->root) {
        if (entry->linkBefore)
            PointLink(letter.link, *entry->linkBefore);
        else
            ::unlink(letter.link.c_str());
    }
    if (entry->deviceLinkBefore && Look(letter.deviceLink, target) == Entry::Missing)
        ::symlink(entry->deviceLinkBefore->c_str(), letter.deviceLink.c_str());
    RemoveDiscView(entry->root);

    if (entry->registry != LentLetter::Registry::Untouched) {
        const std::string registryPath = prefix + "/system.reg";
        if (!ServerGone(prefix, wait)) {
            WriteDiscLinks(prefix, *record);
            return ReturnOutcome::Pending;
        }
        if (auto registry = ReadRegistry(registryPath)) {
            RegistryValue value = FindRegistryValue(*registry, kDrivesKey, letter.valueName);
            // A type the user chose since stays.
            if (value.lines == letter.cdromValue &&
                !SaveRegistry(
                    registryPath,
                    SetRegistryValue(*registry, kDrivesKey, letter.valueName, entry->valueBefore,
                                     entry->registry == LentLetter::Registry::Key)))
                return ReturnOutcome::Pending;
        }
    }
    std::erase_if(record->lent, [&](const LentLetter& l) { return l.letter == letter.lower; });
    return WriteDiscLinks(prefix, *record) ? ReturnOutcome::Returned : ReturnOutcome::Failed;
}

ReturnOutcome ReturnLentLetters(const std::string& prefix, const WineServerWait& wait) {
    auto record = ReadDiscLinks(prefix);
    if (!record) return ReturnOutcome::Failed;
    if (record->lent.empty()) return ReturnOutcome::NotLent;
    ReturnOutcome all = ReturnOutcome::Returned;
    for (const auto& entry : record->lent) {
        ReturnOutcome one = ReturnLetter(prefix, entry.letter, wait);
        if (one == ReturnOutcome::Failed ||
            (one == ReturnOutcome::Pending && all != ReturnOutcome::Failed))
            all = one;
    }
    return all;
}

}  // namespace tovi::platform
