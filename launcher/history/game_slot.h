#pragma once
// One game entry of the catalogue: what the user registered, and the game's play history, in
// memory as a table and on disk as a log file in its group's folder.

#include <optional>
#include <string>
#include <vector>

#include "platform/icon_source.h"
#include "platform/services.h"
#include "play_record.h"

namespace tovi {

inline constexpr int kHistoryHeadroom = 5;  // plays possible after a load before the table is full
inline constexpr char kNoDrive = 'R';       // one past the last CD-ROM letter
inline constexpr char kEmptiedDrive = static_cast<char>(0xFF);
// Said when a play could not be recorded because the log holds as many plays as it can.
inline constexpr const char* kLogFullPattern =
    "申し訳ございません．\n\n【 %s 】の履歴はこれ以上記録できません．";

class GameSlot {
public:
    explicit GameSlot(platform::Services& env) : env_(&env) {}
    GameSlot(const GameSlot&) = delete;
    GameSlot& operator=(const GameSlot&) = delete;

    // The view and the document read and change these fields directly. Text is CP932.
    std::string m_szTitle;  // empty: the slot holds no game
    platform::IconHandle m_hIcon;
    std::string m_szExePath;
    std::string m_szIconPath;
    char m_cDrive = kNoDrive;  // 'D'..'Q' names the game's CD-ROM drive
    int m_nMode = 0;           // non-zero: wait for the game's process
    std::string m_szFolder;    // the folder of the group that holds the slot
    std::vector<PlayRecord> m_history;
    int m_nPlayCount = 0;
    int m_nCapacity = 0;

    bool IsRegistered() const { return !m_szTitle.empty(); }
    bool NeedsDisc() const { return m_cDrive >= 'D' && m_cDrive <= 'Q'; }

    const std::string& SetFolder(const std::string& path);
    // The count of recorded plays, 0 for an empty log, -1 when the log cannot be read.
    int LoadPlayCount();
    int AllocHistory();
    int LoadHistory();
    // Appends entry m_nPlayCount as play m_nPlayCount + 1: 1 written, 0 when the log cannot be
    // opened, -1 when the record would not read back (the log is full) and nothing was written.
    int AppendRecord();
    platform::IconHandle LoadIcon();
    void Clear();
    GameSlot& CopyFrom(const GameSlot& other);

    // Registering a game, and changing or removing its log (slot_lifecycle.cpp). Questions
    // count only Yes.
    // Sets title, program, icon and drive; a text longer than its field is cut at a character.
    platform::IconHandle SetEntry(const std::string& title, const std::string& exePath,
                                  const std::string& iconPath, char drive);
    // 1 when the empty log was created; 0 when one exists (the title is then emptied) or it
    // cannot be created.
    int CreateLog();
    // 1 when the slot bears the new title; 0 when the user declined or the new log failed.
    int RenameLog(const std::string& newTitle);
    // 1 when the history was emptied with the user's consent.
    int InitHistory();
    // With the user's consent, empties the slot and removes its log.
    void DeleteEntry();

    // The log's path for the current title or for another one; nullopt when the title or the
    // folder cannot safely become a path.
    std::optional<std::string> LogPath() const { return LogPathFor(m_szTitle); }
    std::optional<std::string> LogPathFor(const std::string& title) const;

    platform::Services& Env() const { return *env_; }

private:
    void Say(const char* utf8Pattern) const;
    platform::Services* env_;
};

}  // namespace tovi
