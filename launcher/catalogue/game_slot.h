#pragma once
// One game entry of the catalogue: what the user registered, and the game's play history, in
// memory as a table and on disk as a log file in its group's folder.

#include <cstdint>
#include <optional>
#include <string>

#include "disc_file.h"
#include "launcher/history/play_record.h"
#include "launcher/history/play_table.h"
#include "platform/core/icon_source.h"
#include "platform/core/services.h"
#include "slot_entry.h"

namespace tovi {

inline constexpr int kHistoryHeadroom = 5;  // plays possible after a load before the table is full
// Said when a play could not be recorded because the log holds as many plays as it can.
inline constexpr const char* kLogFullPattern =
    "申し訳ございません．\n\n【 %s 】の履歴はこれ以上記録できません．";

// When a play began: the calendar time shown and written, and the steady clock its length is
// measured on.
struct PlayStart {
    DateTimeStamp calendar;
    std::int64_t steadyNanoseconds = 0;
};

// What became of a finished play's record.
enum class AppendResult {
    Written,         // in the log, and counted
    LogNotWritable,  // neither written nor counted; the user has been told
    NotRecordable,   // the log holds as many plays as it can: neither written nor counted
};

class GameSlot {
public:
    explicit GameSlot(platform::Services& env) : env_(&env) {}
    GameSlot(const GameSlot&) = delete;
    GameSlot& operator=(const GameSlot&) = delete;

    const SlotEntry& Entry() const { return entry_; }
    const std::string& Title() const { return entry_.title; }
    const std::string& ProgramPath() const { return entry_.programPath; }
    const std::string& IconPath() const { return entry_.iconPath; }
    bool IsRegistered() const { return entry_.IsRegistered(); }
    std::optional<char> DiscLetter() const { return entry_.DiscLetter(); }
    PlayMode Mode() const { return entry_.Mode(); }
    bool IsAuto() const { return entry_.IsAuto(); }
    const platform::IconHandle& Icon() const { return icon_; }
    // The folder of the group that holds the slot, in the file system's form.
    const std::string& Folder() const { return folder_; }

    // The plays' count, the table's room and the plays themselves. The first of these asked for
    // after OpenHistory reads the plays from the log (see there).
    int PlayCount() const;
    int Capacity() const;
    // The recorded plays, oldest first.
    PlayTable::View Plays() const;
    bool HasRoomForPlay() const { return PlayCount() < Capacity(); }

    // Takes the entry as the settings file or a group file holds it; the icon is loaded when
    // the group is shown.
    void RestoreEntry(SlotEntry entry) { entry_ = std::move(entry); }
    // The drive byte as the settings file held it, kept by a registration that left it alone.
    void RestoreDrive(char stored) { entry_.drive = stored; }
    // Stores the mode as registration does: 1 for Auto, 0 for Manual.
    void SetMode(PlayMode mode) { entry_.mode = mode == PlayMode::Auto ? 1 : 0; }
    void SetFolder(const std::string& path) { folder_ = path; }

    // Opens the log once: the play count from its last four bytes, a table with room for
    // kHistoryHeadroom more plays, and the records, read no further than they can reach. False
    // when the log cannot be read or held in memory (the user is told, and the slot keeps its
    // count with an empty table).
    bool LoadHistory();
    // The start-up's part of LoadHistory: the log opened, its count read from its last four
    // bytes and the table made, with what LoadHistory says of a log that cannot be opened or
    // counted or a table that cannot be had. The records themselves, which the start-up
    // neither shows nor checks, are read the first time the plays are asked for (the count
    // they give, the plays, a play begun or recorded, the slot copied), from the log as it is
    // then: a log changed since is counted anew, and what LoadHistory would say of it is said
    // then. False, with nothing left to read, when the log cannot be opened.
    bool OpenHistory();
    // A table with room for the plays counted and kHistoryHeadroom more; false for an empty
    // slot or when memory is short (said to the user).
    bool AllocHistory();

    // A play begins now: its start is stamped. The time before it (a CD prompt) is no part of
    // the play.
    PlayStart BeginPlay();
    // A play begun earlier (by a launcher that is gone) is taken up: it ends with EndPlay.
    void ResumePlay(const PlayStart& start) { playStart_ = start; }
    // The play begun ends now: its end is stamped and the play recorded. Its length is the
    // time the steady clock measured, so a change of the clock or a night of sleep during the
    // play neither shortens nor lengthens it.
    AppendResult EndPlay();
    // Records a play after the last one: its running total follows from the plays before it,
    // the record is appended to the log and, once it is there, the play counted.
    AppendResult RecordPlay(const DateTimeStamp& start, const DateTimeStamp& end,
                            const TimeSpanHms& duration);

    platform::IconHandle LoadIcon();
    void Clear();
    GameSlot& CopyFrom(const GameSlot& other);

    // Registering a game, and changing or removing its log (slot_lifecycle.cpp). Questions
    // count only Yes.
    // Sets title, program, icon and the disc's drive (none: the game needs no disc); a text
    // longer than its field is cut at a character.
    platform::IconHandle SetEntry(const std::string& title, const std::string& programPath,
                                  const std::string& iconPath, std::optional<char> discLetter);
    // True when the empty log was created; false when one exists (the title is then emptied)
    // or it cannot be created.
    bool CreateLog();
    // True when the slot bears the new title; false when the user declined or the new log
    // failed.
    bool RenameLog(const std::string& newTitle);
    // True when the history was emptied with the user's consent.
    bool InitHistory();
    // With the user's consent, empties the slot and removes its log.
    void DeleteEntry();

    // The log's path for the current title or for another one; nullopt when the title or the
    // folder cannot safely become a path.
    std::optional<std::string> LogPath() const { return LogPathFor(entry_.title); }
    std::optional<std::string> LogPathFor(const std::string& title) const;

    // The game's disc image, named in "<title>.Disc" beside its log (disc_file.h), which moves
    // as the log does. Read when asked for, never at start-up.
    std::optional<std::string> DiscFilePath() const { return DiscFilePathFor(entry_.title); }
    std::optional<std::string> DiscFilePathFor(const std::string& title) const;
    disc_file::Content DiscImage() const;
    // Names the image (a path in the file system's form), or with none removes the file. False,
    // after telling the user, when the file could not be written or removed.
    bool SetDiscImage(const std::optional<std::string>& imagePath);

private:
    AppendResult AppendRecord(const PlayRecord& record);
    void ForgetHistory();
    // The count a log's last four bytes gave, or the failure said.
    void TakeCount(const std::optional<int>& count) const;
    // What OpenHistory left to read, read now; nothing when nothing is left. The accessors
    // call it too: the plays are part of what the slot holds, only read late.
    void ReadPlays() const;
    // AllocHistory's table, made without reading first.
    bool MakeTable() const;

    platform::Services* env_;
    SlotEntry entry_;
    platform::IconHandle icon_;
    std::string folder_;
    // Entries 0 .. playCount_ - 1 are the recorded plays; the table's size is the capacity.
    // Mutable because the first accessor to ask, const or not, reads what OpenHistory left.
    mutable PlayTable history_;
    mutable int playCount_ = 0;
    mutable int capacity_ = 0;
    // OpenHistory has left the records to read; the count the log's last four bytes gave then.
    mutable bool playsPending_ = false;
    std::optional<int> openedCount_;
    PlayStart playStart_;  // of the play begun and not yet ended
};

}  // namespace tovi
