#pragma once
// What the launcher knows for a run, in its parts: the catalogue, the settings file it is read
// from and saved to, the group files and the clipboard. Making it loads "Tovi.ini" and every
// game's history; nothing is saved when it goes: the application saves the settings at its end.

#include <functional>
#include <string>

#include "catalogue.h"
#include "clipboard.h"
#include "group_files.h"
#include "settings_file.h"

namespace tovi {

class Document {
public:
    // `executablePath` is the running program's full path, as the file system names it: its
    // folder is the program folder. Once `stopLoading` says so (the session ended while a
    // start-up message was up), loading stops: nothing more is read, created or shown.
    Document(platform::Services& env, const std::string& executablePath,
             const std::function<bool()>& stopLoading = {});
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    tovi::Catalogue& Catalogue() { return catalogue_; }
    const tovi::Catalogue& Catalogue() const { return catalogue_; }
    SettingsFile& Settings() { return settings_; }
    tovi::GroupFiles& GroupFiles() { return groupFiles_; }
    tovi::Clipboard& Clipboard() { return clipboard_; }

    // The catalogue's rename of group g, with a game cut from the group: its log moves with the
    // folder, and the clipboard follows it there.
    bool RenameGroup(int g, const std::string& name);

private:
    tovi::Catalogue catalogue_;
    SettingsFile settings_;
    tovi::GroupFiles groupFiles_;
    tovi::Clipboard clipboard_;
};

}  // namespace tovi
