// The play a launcher left in progress, found in the journal at the next start: recorded when
// its processes have ended, told to the user when it cannot be, taken up when they still run.

#include <cstdio>

#include "drive_disc.h"
#include "game_play.h"
#include "image_disc.h"
#include "platform/core/cp932.h"
#include "platform/core/paths.h"
#include "platform/discs/attached_images.h"

namespace tovi {
namespace {
constexpr const char* kRecorded = "前回の【 %s 】のプレイ（%s 開始）を記録しました．";
constexpr const char* kUntimed =
    "申し訳ございません．\n\n前回の【 %s 】のプレイ（%s 開始）は，"
    "終了した時刻が分からないため記録できませんでした．";
constexpr const char* kSlotChanged =
    "申し訳ございません．\n\n前回の【 %s 】のプレイ（%s 開始）は，"
    "そのゲームの登録が変わっているため記録できませんでした．";
// "... kept as [<name>]", the name filled in.
constexpr const char* kSetAsideBefore = "前回のプレイの記録 [Tovi.play] が読めないため，[";
constexpr const char* kSetAsideAfter = "] として残しました．";
constexpr const char* kDiscarded = "前回のプレイの記録 [Tovi.play] が読めないため，削除しました．";
constexpr const char* kUnreadable = "前回のプレイの記録 [Tovi.play] が読めません．";
constexpr const char* kAsideName = ".bad";
// "Tovi.play.bad", then "Tovi.play.bad.1" to ".9" when something else holds the name.
constexpr int kAsideNames = 10;

std::string StartText(const DateTimeStamp& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", s.year, s.month, s.day, s.hour,
                  s.minute, s.second);
    return buf;
}

std::string FileName(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True when the slot's last recorded play is this one: the last run recorded it and died before
// its journal was gone.
bool EndsWith(const GameSlot& slot, const DateTimeStamp& start, const TimeSpanHms& span) {
    auto plays = slot.Plays();
    if (plays.empty()) return false;
    PlayRecord last = plays[plays.size() - 1];
    return last.start == start && last.duration == span;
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

std::optional<std::string> GamePlay::ReadJournal() {
    // Only a regular file of the journal's own, never one a link leads to; a file of gigabytes
    // is not read to find that it is no journal.
    auto source = services_.env.files.OpenWritable(journalPath_);
    if (!source || source->Size() > kJournalMaxBytes) return std::nullopt;
    return source->Read(0, static_cast<std::size_t>(source->Size()));
}

void GamePlay::SetAside() {
    auto& files = services_.env.files;
    auto& prompter = services_.env.prompter;
    // An older damaged journal of the name gives way; anything else there (a folder) keeps it,
    // and the next name is tried.
    for (int n = 0; n < kAsideNames; ++n) {
        std::string aside = journalPath_ + kAsideName + (n ? "." + std::to_string(n) : "");
        platform::FileKind kind = files.Kind(aside);
        if (kind == platform::FileKind::File) files.Remove(aside, nullptr);
        if (kind != platform::FileKind::File && kind != platform::FileKind::Missing) continue;
        // The file system flushes the folder with every name it changes, so the journal cannot
        // come back after a power cut.
        if (files.Move(journalPath_, aside)) {
            prompter.Show(platform::Cp932(kSetAsideBefore) + FileName(aside) +
                          platform::Cp932(kSetAsideAfter));
            return;
        }
    }
    if (files.Remove(journalPath_, nullptr)) {
        prompter.Show(platform::Cp932(kDiscarded));
    } else {
        prompter.Show(platform::Cp932(kUnreadable));
    }
}

std::string GamePlay::FolderAfterResumedPlay(const GameSlot& slot) {
    platform::ProgramResolution resolution = services_.programs.Resolve(slot.ProgramPath());
    return resolution.command ? resolution.command->folder : platform::FolderPart(journalPath_);
}

GamePlay::LastPlay GamePlay::TakeUpLastPlay(
    const std::function<GameSlot&(int group, int slot)>& slotAt) {
    if (InProgress()) return LastPlay::None;
    LastPlay last = TakeUpJournal(slotAt);
    TakeUpAttachedImages();
    return last;
}

std::unique_ptr<GameDisc> GamePlay::ResumedDisc(const GameSlot& slot,
                                                const platform::ProcessIdentity& keeper) {
    auto attached = platform::ReadAttachedImages(imagesRecord_);
    for (const auto& entry : attached.value_or(std::vector<platform::AttachedImage>{}))
        if (entry.keeper.pid > 0 && entry.keeper == keeper)
            return std::make_unique<ImageDisc>(services_, imagesRecord_, slot.Title(), entry);
    std::optional<char> letter = slot.DiscLetter();
    if (letter && services_.drives.IsOpticalDrive(*letter))
        return std::make_unique<DriveDisc>(services_, *letter);
    return nullptr;
}

void GamePlay::TakeUpAttachedImages() {
    auto attached = platform::ReadAttachedImages(imagesRecord_);
    if (!attached) return;
    for (const auto& entry : *attached) {
        // The play taken up reads it: it goes when that play ends.
        if (process_ && entry.keeper.pid > 0 && entry.keeper == process_->Identity()) continue;
        // The record knows no game.
        auto disc = std::make_shared<ImageDisc>(services_, imagesRecord_,
                                                ImageDisc::NamedByFile(entry.image), entry);
        // A play ended by the user while its game went on still reads it.
        if (entry.keeper.pid > 0) {
            if (auto play = services_.processes.WatchPlay(entry.keeper, {})) {
                HoldUntilEnded(std::move(play), std::move(disc));
                continue;
            }
        }
        disc->Eject();
    }
}

GamePlay::LastPlay GamePlay::TakeUpJournal(
    const std::function<GameSlot&(int group, int slot)>& slotAt) {
    auto& files = services_.env.files;
    if (files.Kind(journalPath_) == platform::FileKind::Missing) return LastPlay::None;
    auto read = [&]() -> std::optional<PlayJournal> {
        auto bytes = ReadJournal();
        return bytes ? ParseJournal(*bytes) : std::nullopt;
    };
    auto journal = read();
    if (!journal) {
        SetAside();
        return LastPlay::None;
    }
    GameSlot& slot = slotAt(journal->group, journal->slot);
    bool sameGame = slot.IsRegistered() && slot.Title() == journal->title &&
                    slot.LogPath().value_or("") == journal->logPath;
    auto& processes = services_.processes;
    std::unique_ptr<platform::GameProcess> running;
    if (sameGame && !journal->end && journal->Ender()) {
        if (journal->keeper) {
            // A running process the journal names as its keeper that is not this folder's own
            // keeper was never a play of ours: the journal is foreign.
            if (processes.IsRunning(*journal->keeper) && !processes.IsOwnKeeper(*journal->keeper)) {
                SetAside();
                return LastPlay::None;
            }
            running = processes.WatchPlay(*journal->keeper,
                                          journal->game.value_or(platform::ProcessIdentity{}));
        } else {
            running = processes.Watch(*journal->game);
        }
        // Ended just now: its keeper has noted the end, or is about to.
        if (!running) journal = read().value_or(*journal);
    }
    if (sameGame && running) {
        slot.ResumePlay(PlayStart{journal->start, journal->steadyStart});
        disc_ = ResumedDisc(slot, running->Identity());
        process_ = std::move(running);
        slot_ = &slot;
        site_ = PlaySite{journal->group, journal->slot};
        resumedWaitsForGame_ = journal->waitsForGame;
        gameFolder_ = FolderAfterResumedPlay(slot);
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
        // Recorded once: a record already in the log is not appended again.
        if (EndsWith(slot, journal->start, span) ||
            slot.RecordPlay(journal->start, end, span) == AppendResult::Written)
            Say(kRecorded, *journal);
    } else {
        Say(kUntimed, *journal);
    }
    ForgetJournal();
    return LastPlay::None;
}

}  // namespace tovi
