// The play a launcher left in progress, found in the journal at the next start: recorded when
// its game has ended, told to the user when it cannot be, taken up when its game still runs.

#include <cstdio>

#include "game_play.h"
#include "platform/core/cp932.h"

namespace tovi {
namespace {
constexpr const char* kRecorded = "前回の【 %s 】のプレイ（%s 開始）を記録しました．";
constexpr const char* kUntimed =
    "申し訳ございません．\n\n前回の【 %s 】のプレイ（%s 開始）は，"
    "終了した時刻が分からないため記録できませんでした．";
constexpr const char* kSlotChanged =
    "申し訳ございません．\n\n前回の【 %s 】のプレイ（%s 開始）は，"
    "そのゲームの登録が変わっているため記録できませんでした．";
constexpr const char* kSetAside =
    "前回のプレイの記録 [Tovi.play] が読めないため，[Tovi.play.bad] として残しました．";
constexpr const char* kAsideName = ".bad";

std::string StartText(const DateTimeStamp& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", s.year, s.month, s.day, s.hour,
                  s.minute, s.second);
    return buf;
}
}  // namespace

void GamePlay::Say(const char* utf8Pattern, const PlayJournal& journal) const {
    // The start goes in first, so that a title holding "%s" is never filled in itself.
    std::string text = platform::Cp932(utf8Pattern);
    auto second = text.rfind("%s");
    if (second != std::string::npos) text.replace(second, 2, StartText(journal.start));
    auto first = text.find("%s");
    if (first != std::string::npos && first < second) text.replace(first, 2, journal.title);
    services_.env.prompter.Show(text);
}

void GamePlay::SetAside(const std::string& journal) {
    auto& files = services_.env.files;
    std::string aside = journal + kAsideName;
    files.Remove(aside, nullptr);
    if (!files.Move(journal, aside)) files.Remove(journal, nullptr);
    services_.env.prompter.Show(platform::Cp932(kSetAside));
}

GamePlay::LastPlay GamePlay::TakeUpLastPlay(
    const std::function<GameSlot&(int group, int slot)>& slotAt) {
    auto& files = services_.env.files;
    if (InProgress() || files.Kind(journalPath_) == platform::FileKind::Missing)
        return LastPlay::None;
    auto read = [&] {
        auto bytes = files.Read(journalPath_);
        return bytes ? ParseJournal(*bytes) : std::nullopt;
    };
    auto journal = read();
    if (!journal) {
        SetAside(journalPath_);
        return LastPlay::None;
    }
    GameSlot& slot = slotAt(journal->group, journal->slot);
    bool sameGame = slot.IsRegistered() && slot.Title() == journal->title &&
                    slot.LogPath().value_or("") == journal->logPath;
    std::unique_ptr<platform::GameProcess> running;
    if (sameGame && !journal->end && journal->game) {
        running = services_.processes.Watch(*journal->game);
        // Ended just now: its keeper has noted the end, or is about to.
        if (!running) journal = read().value_or(*journal);
    }
    if (sameGame && running) {
        slot.ResumePlay(PlayStart{journal->start, journal->steadyStart});
        process_ = std::move(running);
        slot_ = &slot;
        site_ = PlaySite{journal->group, journal->slot};
        resumedWaitsForGame_ = journal->waitsForGame;
        return LastPlay::Running;
    }
    if (!sameGame) {
        Say(kSlotChanged, *journal);
    } else if (journal->end) {
        auto& clock = services_.env.clock;
        DateTimeStamp end =
            DateTimeStamp::FromCalendar(clock.LocalAt(journal->end->realtimeSeconds));
        TimeSpanHms span =
            TimeSpanHms::OfNanoseconds(journal->end->monotonicNanoseconds - journal->steadyStart);
        if (slot.RecordPlay(journal->start, end, span) == AppendResult::Written)
            Say(kRecorded, *journal);
    } else {
        Say(kUntimed, *journal);
    }
    files.Remove(journalPath_, nullptr);
    return LastPlay::None;
}

}  // namespace tovi
