#include "game_play.h"

#include "game_disc.h"
#include "launcher/history/play_log.h"
#include "platform/core/cp932.h"
#include "platform/core/paths.h"

namespace tovi {
namespace {
constexpr const char* kTooMuchPlay = "ゲームのやりすぎに注意しませう";
}  // namespace

bool GamePlay::StartPlay(GameSlot& slot, const PlaySite& site) {
    if (InProgress() || slot.ProgramPath().empty()) return false;
    auto& prompter = services_.env.prompter;
    if (!slot.HasRoomForPlay()) {
        prompter.Show(platform::Cp932(kTooMuchPlay));
        return false;
    }
    // The log's count keeps three digits: a play beyond them could not be read back.
    if (slot.PlayCount() >= play_log::kMaxPlays) {
        prompter.Show(platform::Cp932Sub(kLogFullPattern, slot.Title()));
        return false;
    }
    auto disc = GameDiscOf(services_, slot);
    if (disc && !disc->Insert()) return false;

    platform::ProgramResolution resolution = services_.programs.Resolve(slot.ProgramPath());
    if (!resolution.command) {
        SayStartProblem(resolution, slot);
        return false;
    }
    const platform::CommandLine* command = &*resolution.command;
    if (resolution.windows && disc) LinkDiscForWine(*disc, *slot.DiscLetter());
    const std::string& folder = command->folder;
    auto& files = services_.env.files;
    files.ChangeDirectory(folder);
    // Stamped after the CD prompt: the time spent there is no part of the play.
    PlayStart start = slot.BeginPlay();
    // The journal names the play and its keeper before the game starts, so a launcher that
    // dies from then on leaves a play its next start records. It is flushed once the game
    // runs: a launcher's death loses nothing the system holds for the file, only a power cut in
    // the first milliseconds of the play could, and the game's start does not wait for the disk.
    PlayJournal journal;
    journal.group = site.group;
    journal.slot = site.slot;
    journal.title = slot.Title();
    journal.logPath = slot.LogPath().value_or("");
    journal.start = start.calendar;
    journal.steadyStart = start.steadyNanoseconds;
    journal.waitsForGame = slot.IsAuto();
    bool journaled = false;
    platform::StartOptions options;
    options.environment = resolution.environment;
    options.notePath = journalPath_;
    options.keeperKnown = [&](const platform::ProcessIdentity& keeper) {
        // Made anew for each play: whatever has the journal's name goes first, and the journal
        // is created as a new file, so nothing another name leads to is ever written.
        files.Remove(journalPath_, nullptr);
        journaled =
            files.CreateNew(journalPath_, FormatJournalHead(journal) + FormatJournalKeeper(keeper));
        return journaled;
    };
    int failure = 0;
    options.failure = &failure;
    process_ = services_.processes.Start(*command, options);
    if (!process_) {
        if (journaled) files.Remove(journalPath_, nullptr);
        SayStartFailed(command->program, failure);
        return false;
    }
    if (journaled) {
        // Appended and flushed, the game's identity or none.
        const platform::ProcessIdentity& game = process_->ProgramIdentity();
        files.Append(journalPath_, game.pid > 0 ? FormatJournalGame(game) : std::string());
    }
    gameFolder_ = folder;
    slot_ = &slot;
    site_ = site;
    return true;
}

bool GamePlay::WaitForGame() {
    if (!process_) return false;
    platform::ProcessWait& wait = services_.processWait;
    if (StillPlayingPrompt* prompt = services_.stillPlaying) {
        if (!wait.WaitForExitOrGoingOn(*process_)) return false;
        if (process_->HasEnded()) return true;
        // The program has ended and the rest of the play goes on: the user may end it.
        return prompt->ShowUntilEnded(*process_);
    }
    return wait.WaitForExit(*process_);
}

int GamePlay::FinishPlay() {
    if (!slot_) return 0;
    GameSlot& slot = *slot_;
    slot_ = nullptr;
    // Processes of the play still running are neither waited for nor ended; their keeper is
    // reaped when they are done.
    if (process_) services_.processWait.LetGo(std::move(process_));
    slot.EndPlay();
    // The record is in the log (or could not be, and the user was told): the play is over.
    ForgetJournal();
    if (auto disc = GameDiscOf(services_, slot)) {
        // Out of the game's folder while the tray moves: a working folder on the disc would keep
        // the disc mounted and its tray shut.
        services_.env.files.ChangeDirectory("/");
        disc->Eject();
    }
    services_.env.files.ChangeDirectory(gameFolder_);
    return slot.PlayCount();
}

void GamePlay::StartKeeperAhead() {
    if (!InProgress()) services_.processes.StartKeeperAhead();
}

void GamePlay::ForgetJournal() {
    // The removal flushes the folder: a power cut must not bring back a play whose record is in
    // the log.
    services_.env.files.Remove(journalPath_, nullptr);
}

}  // namespace tovi
