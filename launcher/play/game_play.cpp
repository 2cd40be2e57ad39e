#include "game_play.h"

#include "game_disc.h"
#include "image_disc.h"
#include "launcher/history/play_log.h"
#include "platform/core/cp932.h"
#include "platform/core/paths.h"
#include "platform/wine/path_lookup.h"
#include "platform/wine/wine_prefix.h"

namespace tovi {
namespace {
constexpr const char* kTooMuchPlay = "ゲームのやりすぎに注意しませう";
}  // namespace

GamePlay::GamePlay(PlayServices& services, std::string journalPath)
    : services_(services),
      journalPath_(std::move(journalPath)),
      imagesRecord_(platform::ContainingFolder(journalPath_) + kImagesRecordName) {}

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
    PlayDisc played = GameDiscOf(services_, slot, imagesRecord_);
    if (!played.goOn) return false;
    std::unique_ptr<GameDisc> disc = std::move(played.disc);
    if (disc && !disc->Insert()) return false;

    platform::ProgramResolution resolution = services_.programs.Resolve(slot.ProgramPath());
    if (resolution.windows && disc) {
        if (!disc->LinkForWine(resolution.winePrefix, *slot.DiscLetter())) {
            disc->Withdraw();
            return false;
        }
        // The letter may lead to the program itself, on the disc.
        if (!resolution.command) resolution = services_.programs.Resolve(slot.ProgramPath());
    }
    if (!resolution.command) {
        SayStartProblem(resolution, slot);
        if (disc) disc->Withdraw();
        return false;
    }
    const platform::CommandLine* command = &*resolution.command;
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
        if (disc) disc->Withdraw();
        return false;
    }
    if (disc) disc->PlayedBy(process_->Identity());
    disc_ = std::move(disc);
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
    std::unique_ptr<GameDisc> disc = std::move(disc_);
    // The launcher's working folder never stays on a disc image, which goes once the play's
    // processes have.
    std::string folderAfter = gameFolder_;
    if (disc && disc->HeldByPlay() && platform::LiesWithin(disc->Mount().mountPoint, folderAfter))
        folderAfter = platform::FolderPart(journalPath_);
    // Processes of the play still running are neither waited for nor ended; their keeper is
    // reaped when they are done, and a disc they read stays until then.
    if (process_ && !process_->HasEnded() && disc && disc->HeldByPlay()) {
        services_.env.files.ChangeDirectory(folderAfter);
        HoldUntilEnded(std::move(process_), std::move(disc));
    } else if (process_) {
        services_.processWait.LetGo(std::move(process_));
    }
    slot.EndPlay();
    // The record is in the log (or could not be, and the user was told): the play is over.
    ForgetJournal();
    if (disc) {
        // Out of the game's folder while the tray moves: a working folder on the disc would keep
        // the disc mounted and its tray shut.
        services_.env.files.ChangeDirectory("/");
        disc->Eject();
    }
    services_.env.files.ChangeDirectory(folderAfter);
    return slot.PlayCount();
}

void GamePlay::StartKeeperAhead() {
    if (!InProgress()) services_.processes.StartKeeperAhead();
}

void GamePlay::HoldUntilEnded(std::unique_ptr<platform::GameProcess> play,
                              std::shared_ptr<GameDisc> disc) {
    held_.push_back(disc);
    std::weak_ptr<GameDisc> waiting = disc;
    // Only the held list keeps the disc: once the game play is gone, so is the call's work.
    services_.processWait.LetGo(std::move(play), [this, waiting] {
        auto ended = waiting.lock();
        if (!ended) return;
        std::erase(held_, ended);
        ended->Eject();
    });
}

void GamePlay::ForgetJournal() {
    // The removal flushes the folder: a power cut must not bring back a play whose record is in
    // the log.
    services_.env.files.Remove(journalPath_, nullptr);
}

}  // namespace tovi
