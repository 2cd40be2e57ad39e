#include "game_play.h"

#include "cd_prompt_sequence.h"
#include "launcher/history/play_log.h"
#include "platform/cp932.h"

namespace tovi {
namespace {
constexpr const char* kTooMuchPlay = "ゲームのやりすぎに注意しませう";
constexpr const char* kStartFailed =
    "申し訳ございません.\nプロセスの実行に失敗しました.\n　　　　<m(__)m>";
}  // namespace

int GamePlay::StartPlay(GameSlot& slot) {
    if (InProgress() || slot.m_szExePath.empty()) return 0;
    auto& prompter = s_.env.prompter;
    if (slot.m_nPlayCount >= slot.m_nCapacity) {
        prompter.Show(platform::Cp932(kTooMuchPlay));
        return 0;
    }
    // The log's count keeps three digits: a play beyond them could not be read back.
    if (slot.m_nPlayCount >= play_log::kMaxPlays) {
        prompter.Show(platform::Cp932Sub(kLogFullPattern, slot.m_szTitle));
        return 0;
    }
    CdDrive drive(s_.cd, prompter, s_.sleeper);
    if (slot.NeedsDisc() && !RunInsertPrompt(drive, s_.cdPrompt, slot.m_cDrive)) return 0;

    auto command = s_.processes.Resolve(slot.m_szExePath);
    if (!command) {
        prompter.Show(platform::Cp932(kStartFailed));
        return 0;
    }
    s_.env.files.ChangeDirectory(platform::Cp932ToUtf8(command->folder).value_or(""));
    // Stamped after the CD prompt: the time spent there is no part of the play.
    slot.m_history[static_cast<std::size_t>(slot.m_nPlayCount)].start.StampNow(s_.env.clock);
    m_hProcess = s_.processes.Start(*command);
    if (!m_hProcess) {
        prompter.Show(platform::Cp932(kStartFailed));
        return 0;
    }
    m_szGameFolder = platform::Cp932ToUtf8(command->folder).value_or("");
    slot_ = &slot;
    return 1;
}

int GamePlay::WaitForGame() {
    if (!m_hProcess) return 0;
    return s_.processWait.WaitForExit(*m_hProcess) ? 1 : 0;
}

int GamePlay::FinishPlay() {
    if (!slot_) return 0;
    GameSlot& slot = *slot_;
    slot_ = nullptr;
    m_hProcess.reset();  // a game still running is neither waited for nor ended

    int n = slot.m_nPlayCount;
    if (n >= 0 && n < slot.m_nCapacity && static_cast<std::size_t>(n) < slot.m_history.size()) {
        PlayRecord& e = slot.m_history[static_cast<std::size_t>(n)];
        e.end.StampNow(s_.env.clock);
        e.duration = TimeSpanHms::Elapsed(e.start, e.end);
        e.runningTotal =
            n == 0 ? e.duration
                   : TimeSpanHms::Add(e.duration,
                                      slot.m_history[static_cast<std::size_t>(n - 1)].runningTotal);
        // -1: the record would not read back and was not written, so it is not counted either;
        // 0: the log could not be written, and the play counts in memory.
        if (slot.AppendRecord() != -1) ++slot.m_nPlayCount;
    }
    s_.env.files.ChangeDirectory(m_szGameFolder);
    if (slot.NeedsDisc()) {
        CdDrive drive(s_.cd, s_.env.prompter, s_.sleeper);
        RunEjectPrompt(drive, s_.cdPrompt, slot.m_cDrive);
    }
    return slot.m_nPlayCount;
}

}  // namespace tovi
