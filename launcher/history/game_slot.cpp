/*
 * Keeps a game's history in memory in step with its log. A load runs LoadPlayCount, AllocHistory,
 * then LoadHistory: the count sizes the table, and the records read then correct the count.
 * AppendRecord writes the entry just past the counted plays, which the caller has to fill first.
 * Failures to load or write are told to the user through Say with the game's title.
 */
#include "game_slot.h"

#include <algorithm>
#include <new>

#include "line_reader.h"
#include "platform/cp932.h"
#include "play_log.h"
#include "safe_name.h"

namespace tovi {
namespace {
constexpr const char* kPlayCountFailed =
    "申し訳ございません．\n\n【 %s 】 プレイ回数のロードに失敗しました．";
constexpr const char* kMemoryShort = "申し訳ございません．メモリが不足しております．";
constexpr const char* kHistoryLoadFailed =
    "申し訳ございません．\n\n【 %s 】の履歴ロードに失敗しました．";
constexpr const char* kRecordFailed = "申し訳ございません．\n\n【 %s 】の履歴の記録に失敗しました.";
}  // namespace

void GameSlot::Say(const char* utf8Pattern) const {
    env_->prompter.Show(platform::Cp932Sub(utf8Pattern, m_szTitle));
}

std::optional<std::string> GameSlot::LogPathFor(const std::string& title) const {
    return JoinSafe(m_szFolder, title, ".Log");
}

const std::string& GameSlot::SetFolder(const std::string& path) {
    m_szFolder = path;
    return m_szFolder;
}

int GameSlot::LoadPlayCount() {
    auto path = LogPath();
    auto content = path ? env_->files.ReadWritable(*path) : std::nullopt;
    auto count = content ? play_log::CountFromTail(*content) : std::nullopt;
    // A missing path, an unread log and an unreadable count all end here, and m_nPlayCount keeps
    // its former value.
    if (!count) {
        Say(kPlayCountFailed);
        return -1;
    }
    // A negative count is no count of plays; it would also size the table below zero.
    m_nPlayCount = std::max(*count, 0);
    return m_nPlayCount;
}

int GameSlot::AllocHistory() {
    if (m_szTitle.empty()) return 0;
    try {
        // The table is built aside and swapped in, so every entry starts fresh. A count of 12
        // gives 17 entries.
        std::vector<PlayRecord> table(static_cast<std::size_t>(m_nPlayCount) + kHistoryHeadroom);
        m_history.swap(table);
    } catch (const std::bad_alloc&) {
        // With a capacity of 0, LoadHistory reads no plays and AppendRecord refuses to write.
        m_history.clear();
        m_nCapacity = 0;
        Say(kMemoryShort);
        return 0;
    }
    m_nCapacity = static_cast<int>(m_history.size());
    return 1;
}

int GameSlot::LoadHistory() {
    auto path = LogPath();
    auto content = path ? env_->files.ReadWritable(*path) : std::nullopt;
    if (!content) {
        Say(kHistoryLoadFailed);
        return 0;
    }
    LineReader reader(*content, play_log::kMaxLine);
    // The capacity bounds the loop too, so a count larger than the table cannot write past its
    // end.
    int wanted = std::min(m_nPlayCount, m_nCapacity);
    int read = 0;
    for (; read < wanted; ++read) {
        auto l1 = reader.Next(), l2 = reader.Next(), l3 = reader.Next(), l4 = reader.Next();
        auto l5 = reader.Next();
        // The fifth line stands for the four before it, so it alone is tested; a play cut short at
        // the log's end is dropped.
        if (!l5) break;  // the log holds fewer plays than its count says
        PlayRecord& r = m_history[static_cast<std::size_t>(read)];
        r.start = play_log::ParseStamp(*l1);
        r.end = play_log::ParseStamp(*l2);
        r.duration = play_log::ParseSpan(*l3);
        r.runningTotal = play_log::ParseSpan(*l4);
    }
    // Show only plays that are really in the log; the next one is numbered after them.
    m_nPlayCount = read;
    return 1;
}

int GameSlot::AppendRecord() {
    if (m_nPlayCount < 0 || m_nPlayCount >= m_nCapacity) return -1;
    const PlayRecord& r = m_history[static_cast<std::size_t>(m_nPlayCount)];
    int number = m_nPlayCount + 1;
    // Tested before the log is touched, because a record that does not read back would spoil the
    // count at the file's end for the next load.
    if (!play_log::ReadsBack(r, number)) {
        Say(kLogFullPattern);
        return -1;
    }
    auto path = LogPath();
    if (!path || !env_->files.Append(*path, play_log::FormatRecord(r, number))) {
        Say(kRecordFailed);
        return 0;
    }
    // The count is not advanced here. Until the caller does so, another call would write the same
    // entry again.
    return 1;
}

platform::IconHandle GameSlot::LoadIcon() {
    if (m_szIconPath.empty()) {
        m_hIcon = nullptr;
        return m_hIcon;
    }
    m_hIcon = env_->icons.Extract(m_szIconPath);
    if (!m_hIcon) m_hIcon = env_->icons.StockApplication();
    return m_hIcon;
}

void GameSlot::Clear() {
    m_szTitle.clear();
    m_szExePath.clear();
    m_szIconPath.clear();
    m_cDrive = kEmptiedDrive;
    // Called once the path is empty, this only sets the icon handle to null.
    LoadIcon();
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<PlayRecord>().swap(m_history);
    m_nPlayCount = 0;
    m_nCapacity = 0;
}

GameSlot& GameSlot::CopyFrom(const GameSlot& other) {
    // Clear would otherwise empty the source before it is copied. The folder is not copied below,
    // so LogPath then joins the copied title to this slot's own folder.
    if (&other == this) return *this;
    Clear();
    m_szTitle = other.m_szTitle;
    m_szExePath = other.m_szExePath;
    m_szIconPath = other.m_szIconPath;
    m_cDrive = other.m_cDrive;
    m_nMode = other.m_nMode;
    m_hIcon = other.m_hIcon;
    m_nPlayCount = other.m_nPlayCount;
    m_nCapacity = other.m_nCapacity;
    m_history.assign(static_cast<std::size_t>(std::max(m_nCapacity, 0)), PlayRecord{});
    // The least of the three keeps the copy inside both tables; entries past it stay blank, ready
    // for new plays.
    int copied = std::min({m_nPlayCount, m_nCapacity, static_cast<int>(other.m_history.size())});
    std::copy_n(other.m_history.begin(), std::max(copied, 0), m_history.begin());
    return *this;
}

}  // namespace tovi
