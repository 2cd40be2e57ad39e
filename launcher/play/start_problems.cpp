// What the user is told when a game's program text gives nothing to start.

#include "start_problems.h"

#include <cstring>

#include "game_play.h"
#include "launcher/catalogue/say.h"
#include "platform/core/cp932.h"

namespace tovi {
namespace {
constexpr const char* kStartFailed =
    "申し訳ございません.\nプロセスの実行に失敗しました.\n　　　　<m(__)m>";
constexpr const char* kNoWine =
    "申し訳ございません．\n\n【 %s 】 の起動には Wine が必要です．\n"
    "Wine がインストールされていません．";
constexpr const char* kNoWine32 =
    "申し訳ございません．\n\n【 %s 】 は32ビットのゲームです．\n"
    "32ビット版の Wine (wine32:i386) がインストールされていません．";
constexpr const char* kNoWine64 =
    "申し訳ございません．\n\n【 %s 】 は64ビットのゲームです．\n"
    "64ビット版の Wine (wine64) がインストールされていません．";
constexpr const char* kNoDriveLink =
    "申し訳ございません．\n\n【 %s 】 のドライブ ?: が Wine に設定されていません．";
constexpr const char* kFileMissing =
    "申し訳ございません．\n\n【 %s 】 の実行ファイルが見つかりません．";
constexpr const char* kLeavesDrive =
    "申し訳ございません．\n\n【 %s 】 の実行ファイルがドライブの外を指しています．";
}  // namespace

std::string StartProblemText(const platform::ProgramResolution& resolution,
                             const std::string& cp932Name) {
    using Problem = platform::StartProblem;
    const char* pattern = kStartFailed;
    switch (resolution.problem) {
        case Problem::NoWine:
            pattern = kNoWine;
            break;
        case Problem::NoWine32:
            pattern = kNoWine32;
            break;
        case Problem::NoWine64:
            pattern = kNoWine64;
            break;
        case Problem::NoDriveLink:
            pattern = kNoDriveLink;
            break;
        case Problem::WindowsFileMissing:
            pattern = kFileMissing;
            break;
        case Problem::LeavesDrive:
            pattern = kLeavesDrive;
            break;
        case Problem::None:
        case Problem::NoProgram:
            break;
    }
    // The letter first, so that a name holding '?' is never filled in itself.
    std::string text = platform::Cp932(pattern);
    auto mark = text.find("?:");
    if (mark != std::string::npos)
        text[mark] = resolution.driveLetter ? resolution.driveLetter : '?';
    auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, cp932Name);
    return text;
}

void GamePlay::SayStartProblem(const platform::ProgramResolution& resolution,
                               const GameSlot& slot) {
    if (resolution.problem == platform::StartProblem::NoProgram && !resolution.meant.empty())
        SayStartFailed(resolution.meant, resolution.error);
    else
        services_.env.prompter.Show(StartProblemText(resolution, slot.Title()));
}

void GamePlay::SayStartFailed(const std::string& program, int error) {
    // The program and the system's reason below the apology, as the other failures of the file
    // system are told: the user sees what could not start and why.
    SayFailure(services_.env.prompter, kStartFailed, "", program,
               error ? std::strerror(error) : "");
}

}  // namespace tovi
