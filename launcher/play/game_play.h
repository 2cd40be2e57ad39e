#pragma once
// One play of a game at a time: the play logic starts the game's program, waits for it or
// lets the user end it, and runs the CD prompts around it; the slot times and records the play.
// While a play is in progress the journal beside "Tovi.ini" says so, so that a launcher that
// dies during a play records it at its next start (last_play.cpp).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_disc.h"
#include "launcher/catalogue/game_slot.h"
#include "play_journal.h"
#include "play_services.h"

namespace tovi {

// Where the played slot stands in the catalogue.
struct PlaySite {
    int group = 0;
    int slot = 0;
};

class GamePlay {
public:
    // `journalPath` is the play journal's path, in the file system's form; the record of the
    // disc images attached for plays ("Tovi.images") lies beside it.
    GamePlay(PlayServices& services, std::string journalPath);
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    // True when the game's process was started; false when the play was refused, cancelled at
    // the CD prompt or could not start (each said to the user), and then nothing is recorded.
    bool StartPlay(GameSlot& slot, const PlaySite& site);
    // True once the play has ended: every process of it (Wine's own not counted), or, once the
    // program started has ended and other processes of the play go on, whenever the user ends
    // the play in the window shown then; false when the wait failed.
    bool WaitForGame();
    // Ends the play: the slot records it, the journal goes, and a CD game's disc is asked out.
    // A disc image is detached once every process of the play has ended: now, or when the last
    // of them ends (the user ended the play while its game goes on). The slot's new play count.
    int FinishPlay();

    // Readies the start of the next play while the launcher is idle (its keeper is started
    // ahead), so that the play's start is quick; nothing during a play.
    void StartKeeperAhead();

    // What the journal of the last run asked for.
    enum class LastPlay {
        None,     // no play was left: nothing to do, or what was left is recorded or told
        Running,  // its game still runs: the play is in progress again, to be waited for or
                  // ended by the user as if the launcher had never been away
    };
    // Looks for a play a launcher left in progress: records it when its game has ended, tells
    // the user when it cannot, or takes it up when its game still runs. `slotAt` finds the slot
    // of a group and slot index. Then the disc images the last run left attached are detached,
    // each once the play that reads it has ended.
    LastPlay TakeUpLastPlay(const std::function<GameSlot&(int group, int slot)>& slotAt);

    // True when the stored program text names a program the way StartPlay resolves it, so
    // that what is registered can be started.
    // A Windows program whose file is there counts, though Wine may be missing: the play says
    // so when it starts.
    bool ResolvesProgram(const std::string& cp932Text) const {
        return services_.programs.Resolve(cp932Text).ProgramExists();
    }

    // True from a successful StartPlay until FinishPlay: the slot played must stay registered
    // and unchanged, no other play may start and the catalogue must stay alive.
    bool InProgress() const { return slot_ != nullptr; }
    const PlaySite& PlayedSite() const { return site_; }
    // How a play taken up from the last run ends: true when it waits for its game (Auto).
    bool ResumedWaitsForGame() const { return resumedWaitsForGame_; }

private:
    void Say(const char* utf8Pattern, const PlayJournal& journal) const;
    // "The process could not be started."
    // `program` in the file system's form; `error` the system's error number, 0 for none known.
    void SayStartFailed(const std::string& program, int error);
    // Tells why the program text gives nothing to start.
    void SayStartProblem(const platform::ProgramResolution& resolution, const GameSlot& slot);
    // The journal's part of TakeUpLastPlay.
    LastPlay TakeUpJournal(const std::function<GameSlot&(int group, int slot)>& slotAt);
    // The disc of a play taken up from the last run: the image the record names for its
    // keeper, else the disc in its drive.
    std::unique_ptr<GameDisc> ResumedDisc(const GameSlot& slot,
                                          const platform::ProcessIdentity& keeper);
    // The images the last run left attached: each is detached once its play has ended.
    void TakeUpAttachedImages();
    // The disc stays until the play let go has ended, and is given back then.
    void HoldUntilEnded(std::unique_ptr<platform::GameProcess> play,
                        std::shared_ptr<GameDisc> disc);
    // A damaged or foreign journal is kept beside, never read as a play.
    void SetAside();
    // The journal and its bytes, read without following a link and no further than a journal
    // can reach; nullopt when it cannot be read or is larger.
    std::optional<std::string> ReadJournal();
    // Removes the journal, for good.
    void ForgetJournal();
    // Where a play taken up from the last run leaves the launcher: the game's folder, or the
    // program folder when the game's program is not found.
    std::string FolderAfterResumedPlay(const GameSlot& slot);

    PlayServices& services_;
    std::string journalPath_;
    std::string imagesRecord_;
    GameSlot* slot_ = nullptr;
    PlaySite site_;
    std::unique_ptr<platform::GameProcess> process_;
    std::unique_ptr<GameDisc> disc_;  // of the play in progress
    // Discs of plays ended while their processes go on, given back once those end.
    std::vector<std::shared_ptr<GameDisc>> held_;
    std::string gameFolder_;
    bool resumedWaitsForGame_ = false;
};

}  // namespace tovi
