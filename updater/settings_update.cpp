#include "settings_update.h"

#include <cstdio>

#include "folder_name.h"
#include "new_settings.h"
#include "old_settings.h"
#include "platform/core/line_reader.h"
#include "platform/core/paths.h"

namespace tovi::updater {
namespace {
constexpr const char* kCannotOpen = "Error : Cannot open \"Tovi.ini\".";
constexpr const char* kCannotCreate = "Error : Cannot create \"Tovi.110\".";
constexpr const char* kCannotRename = "Error : Cannot rename directry.";
constexpr const char* kEmpty = "Error : \"Tovi.ini\" is empty.";
constexpr const char* kAlreadyUpdated = "Error : \"Tovi.ini\" is already updated.";
constexpr const char* kLauncherRunning = "Error : Cannot update while Tovi is running.";
constexpr const char* kLockUnusable = "Error : Cannot use \"Tovi.lock\".";

// The folder the updater lives in; none when its own path is unknown.
std::string FolderOfProgram(const std::string& executablePath) {
    return executablePath.empty() ? std::string() : platform::ContainingFolder(executablePath);
}
}  // namespace

SettingsUpdate::SettingsUpdate(platform::FileSystem& files, platform::Prompter& prompter,
                               const std::string& executablePath, Lock lock)
    : files_(files), prompter_(prompter), folder_(FolderOfProgram(executablePath)), lock_(lock) {}

std::string SettingsUpdate::InFolder(const std::string& name) const {
    return folder_.empty() ? std::string() : folder_ + name;
}

bool SettingsUpdate::ReadOldSettings() {
    std::string path = InFolder("Tovi.ini");
    // Only a regular file is opened: a pipe or a device would hold the window. What follows the
    // eighth group is never read.
    auto content = files_.Kind(path) == platform::FileKind::File
                       ? files_.Read(path, platform::MostBytesOfLines(kOldLines, kMaxLine))
                       : std::nullopt;
    if (!content) {
        prompter_.Show(kCannotOpen);
        return false;
    }
    // Converting these would write a garbled "Tovi.110" and rename nothing.
    if (content->empty()) {
        prompter_.Show(kEmpty);
        return false;
    }
    if (HasCurrentLayout(*content)) {
        prompter_.Show(kAlreadyUpdated);
        return false;
    }
    catalogue_ = ParseOldSettings(*content);
    return true;
}

bool SettingsUpdate::HoldFolder(platform::FolderLock& lock) {
    if (folder_.empty() || lock_ == Lock::None) return true;
    switch (lock.Acquire(folder_)) {
        case platform::FolderLock::Result::Held:
        case platform::FolderLock::Result::Unneeded:
            return true;
        case platform::FolderLock::Result::Taken:
            prompter_.Show(kLauncherRunning);
            return false;
        case platform::FolderLock::Result::Unusable:
            prompter_.Show(kLockUnusable);
            return false;
    }
    return false;
}

bool SettingsUpdate::WriteNewSettings() {
    std::string path = InFolder("Tovi.110");
    // An existing file is overwritten without a question, but a read-only one is not replaced.
    platform::FileKind kind = files_.Kind(path);
    bool writable = kind == platform::FileKind::Missing ||
                    (kind == platform::FileKind::File && files_.CanWrite(path));
    if (path.empty() || !writable || !files_.Replace(path, FormatNewSettings(catalogue_))) {
        prompter_.Show(kCannotCreate);
        return false;
    }
    return true;
}

bool SettingsUpdate::RenameGroupFolders() {
    for (int g = 0; g < kGroupCount; ++g) {
        char old[16];
        std::snprintf(old, sizeof old, "Group%02d", g);
        std::string from = InFolder(old);
        auto to = FolderInside(folder_, catalogue_.groupNames[static_cast<std::size_t>(g)]);
        if (from.empty() || !to || !files_.Move(from, *to)) {
            prompter_.Show(kCannotRename);
            return false;
        }
    }
    return true;
}

void SettingsUpdate::Run() {
    // The file is looked at before the lock, whose taking may make "Tovi.lock": a file that needs
    // no update changes nothing at all. Under the lock it is read again, as it stands while no
    // launcher can save it.
    if (!ReadOldSettings()) return;
    platform::FolderLock lock;
    if (!HoldFolder(lock) || !ReadOldSettings()) return;
    WriteNewSettings();
    RenameGroupFolders();
}

}  // namespace tovi::updater
