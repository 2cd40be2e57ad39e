/*
 * Keeps a game's play count, its table of plays and its log in step. LoadHistory reads everything
 * at once, while OpenHistory takes only the count and sets playsPending_, so that ReadPlays
 * fetches the records when an accessor, RecordPlay or CopyFrom first needs them. BeginPlay and
 * EndPlay frame a play and pass it to RecordPlay, which appends to the log before it touches the
 * table. Once playCount_ reaches capacity_, no further play is taken.
 */
#include "game_slot.h"

#include <algorithm>
#include <new>

#include "launcher/history/play_log.h"
#include "platform/core/safe_name.h"
#include "say.h"

namespace tovi {
namespace {
constexpr const char* kPlayCountFailed =
    "申し訳ございません．\n\n【 %s 】 プレイ回数のロードに失敗しました．";
constexpr const char* kMemoryShort = "申し訳ございません．メモリが不足しております．";
constexpr const char* kHistoryLoadFailed =
    "申し訳ございません．\n\n【 %s 】の履歴ロードに失敗しました．";
constexpr const char* kRecordFailed = "申し訳ございません．\n\n【 %s 】の履歴の記録に失敗しました.";
}  // namespace

std::optional<std::string> GameSlot::LogPathFor(const std::string& title) const {
    return platform::JoinSafe(folder_, title, ".Log");
}

int GameSlot::PlayCount() const {
    ReadPlays();
    return playCount_;
}

int GameSlot::Capacity() const {
    ReadPlays();
    return capacity_;
}

std::optional<std::string> GameSlot::DiscFilePathFor(const std::string& title) const {
    return platform::JoinSafe(folder_, title, disc_file::kSuffix);
}

disc_file::Content GameSlot::DiscImage() const {
    auto path = DiscFilePath();
    return path ? disc_file::Read(*path) : disc_file::Content{};
}

PlayTable::View GameSlot::Plays() const {
    ReadPlays();
    return history_.First(static_cast<std::size_t>(std::max(playCount_, 0)));
}

// Without a count playCount_ keeps the value it had, and the callers go on with that.
void GameSlot::TakeCount(const std::optional<int>& count) const {
    if (count) {
        // A negative count is no count of plays; it would also size the table below zero.
        playCount_ = std::max(*count, 0);
    } else {
        Say(env_->prompter, kPlayCountFailed, entry_.title);
    }
}

bool GameSlot::LoadHistory() {
    // Cleared first, since AllocHistory below calls ReadPlays, which would otherwise read a
    // pending log a second time and could repeat its messages.
    playsPending_ = false;
    auto path = LogPath();
    auto log = path ? env_->files.OpenWritable(*path) : nullptr;
    play_log::LogContent content = log ? play_log::ReadLog(*log) : play_log::LogContent{};
    TakeCount(content.count);
    AllocHistory();
    if (!content.bytes) {
        Say(env_->prompter, kHistoryLoadFailed, entry_.title);
        return false;
    }
    // A count of 12 makes a table of 17 and asks for 12 records; if ParseRecords returns 10, the
    // count becomes 10 and 7 more plays fit. After a failed allocation capacity_ is 0 and no
    // record is asked for.
    auto wanted = static_cast<std::size_t>(std::min(playCount_, capacity_));
    // Show only plays that are really in the log; the next one is numbered after them.
    playCount_ = static_cast<int>(play_log::ParseRecords(content.bytes->View(), history_, wanted));
    return true;
}

bool GameSlot::OpenHistory() {
    playsPending_ = false;
    auto path = LogPath();
    auto log = path ? env_->files.OpenWritable(*path) : nullptr;
    openedCount_ = log ? play_log::CountFromTail(*log) : std::nullopt;
    TakeCount(openedCount_);
    AllocHistory();
    if (!log) {
        Say(env_->prompter, kHistoryLoadFailed, entry_.title);
        return false;
    }
    playsPending_ = true;
    return true;
}

void GameSlot::ReadPlays() const {
    if (!playsPending_) return;
    // Cleared before the attempt, so a log that fails is read and reported once, not at each
    // accessor call.
    playsPending_ = false;
    auto path = LogPath();
    auto log = path ? env_->files.OpenWritable(*path) : nullptr;
    play_log::LogContent content = log ? play_log::ReadLog(*log) : play_log::LogContent{};
    if (!log || content.count != openedCount_) {
        // Changed since the start-up: counted as the load counts it now.
        TakeCount(content.count);
        // Remade only when the size no longer fits: opened at 12 the table has 17 places, so a log
        // now counting 14 needs 19.
        if (capacity_ != playCount_ + kHistoryHeadroom) MakeTable();
    }
    if (!content.bytes) {
        Say(env_->prompter, kHistoryLoadFailed, entry_.title);
        return;
    }
    auto wanted = static_cast<std::size_t>(std::min(playCount_, capacity_));
    playCount_ = static_cast<int>(play_log::ParseRecords(content.bytes->View(), history_, wanted));
}

bool GameSlot::AllocHistory() {
    ReadPlays();
    return MakeTable();
}

bool GameSlot::MakeTable() const {
    if (!IsRegistered()) return false;
    try {
        PlayTable table(static_cast<std::size_t>(playCount_) + kHistoryHeadroom);
        history_.swap(table);
    } catch (const std::bad_alloc&) {
        // Swapping with an empty table frees the old one; with capacity_ at 0 RecordPlay then
        // refuses plays.
        PlayTable().swap(history_);
        capacity_ = 0;
        Say(env_->prompter, kMemoryShort);
        return false;
    }
    capacity_ = static_cast<int>(history_.size());
    return true;
}

PlayStart GameSlot::BeginPlay() {
    playStart_.calendar.StampNow(env_->clock);
    playStart_.steadyNanoseconds = env_->clock.SteadyNanoseconds();
    return playStart_;
}

AppendResult GameSlot::EndPlay() {
    DateTimeStamp end;
    end.StampNow(env_->clock);
    // Measured from playStart_, so BeginPlay or ResumePlay must have run before.
    std::int64_t elapsed = env_->clock.SteadyNanoseconds() - playStart_.steadyNanoseconds;
    return RecordPlay(playStart_.calendar, end, TimeSpanHms::OfNanoseconds(elapsed));
}

AppendResult GameSlot::RecordPlay(const DateTimeStamp& start, const DateTimeStamp& end,
                                  const TimeSpanHms& duration) {
    // Settles the count before it is compared, and brings in the previous record, whose running
    // total is needed below.
    ReadPlays();
    if (playCount_ < 0 || playCount_ >= capacity_) return AppendResult::NotRecordable;
    auto n = static_cast<std::size_t>(playCount_);
    // The first play's total is its own length; a 30-minute play after a total of 2:00:00 gets
    // 2:30:00.
    PlayRecord record{start, end, duration,
                      n == 0 ? duration : TimeSpanHms::Add(duration, history_[n - 1].runningTotal)};
    AppendResult result = AppendRecord(record);
    // Only a play that is in the log counts: one counted in memory alone would change the
    // figures, use up the run's plays and number the next record wrongly, and be gone at the
    // next start.
    if (result == AppendResult::Written) {
        history_.Set(n, record);
        ++playCount_;
    }
    return result;
}

AppendResult GameSlot::AppendRecord(const PlayRecord& record) {
    // Log numbers start at 1 and table places at 0: with 12 plays counted, place 12 becomes number
    // 13.
    int number = playCount_ + 1;
    if (!play_log::ReadsBack(record, number)) {
        Say(env_->prompter, kLogFullPattern, entry_.title);
        return AppendResult::NotRecordable;
    }
    auto path = LogPath();
    if (!path || !env_->files.Append(*path, play_log::FormatRecord(record, number))) {
        Say(env_->prompter, kRecordFailed, entry_.title);
        return AppendResult::LogNotWritable;
    }
    return AppendResult::Written;
}

platform::IconHandle GameSlot::LoadIcon() {
    if (entry_.iconPath.empty()) {
        icon_ = nullptr;
        return icon_;
    }
    icon_ = env_->icons.Extract(entry_.iconPath);
    // The stock icon stands in when a path is set but yields no icon; an empty path means no icon
    // at all.
    if (!icon_) icon_ = env_->icons.StockApplication();
    return icon_;
}

void GameSlot::ForgetHistory() {
    playsPending_ = false;
    PlayTable().swap(history_);
    playCount_ = 0;
    capacity_ = 0;
}

void GameSlot::Clear() {
    entry_.title.clear();
    entry_.programPath.clear();
    entry_.iconPath.clear();
    entry_.drive = kEmptiedDrive;
    LoadIcon();
    ForgetHistory();  // the mode and the folder stay
}

GameSlot& GameSlot::CopyFrom(const GameSlot& other) {
    if (&other == this) return *this;
    // Pending plays are read now, through the source's own folder and title: the copy carries no
    // pending flag, and its folder_ stays unchanged.
    other.ReadPlays();
    Clear();
    entry_ = other.entry_;
    icon_ = other.icon_;
    playCount_ = other.playCount_;
    capacity_ = other.capacity_;
    PlayTable table(static_cast<std::size_t>(std::max(capacity_, 0)));
    // With a count of 12 and a capacity of 0, as a failed allocation can leave them, no record is
    // copied.
    int copied = std::min({playCount_, capacity_, static_cast<int>(other.history_.size())});
    for (int i = 0; i < copied; ++i)
        table.Set(static_cast<std::size_t>(i), other.history_[static_cast<std::size_t>(i)]);
    history_.swap(table);
    return *this;
}

}  // namespace tovi
