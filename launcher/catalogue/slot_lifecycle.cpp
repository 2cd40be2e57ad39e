// Registering a game and changing or removing its log: the catalogue fields and the log file
// change together.

#include <cerrno>
#include <cstring>

#include "game_slot.h"
#include "platform/core/cp932.h"
#include "say.h"

namespace tovi {
namespace {
constexpr std::size_t kTitleField = 256;  // bytes, the terminator included
constexpr std::size_t kPathField = 512;

constexpr const char* kAlreadyExists = "【 %s 】 は既に存在します.";
constexpr const char* kCreateLogFailed = "【 %s 】 ログファイルの作成に失敗しました．";
constexpr const char* kRecreateQuestion = "【 %s 】 は既に存在します. 新規作成しますか？";
constexpr const char* kRecreateFailed = "【 %s 】 作成に失敗しました．";
constexpr const char* kInitQuestion = "【 %s 】 の履歴を初期化してよろしいですか？";
constexpr const char* kInitFailed = "【 %s 】 初期化に失敗しました．";
constexpr const char* kDeleteQuestion = "【 %s 】 を削除してよろしいですか？";
constexpr const char* kRemoveFailed = "【 %s 】 のログファイルを削除できませんでした．";

// The text as its field holds it: cut to field - 1 bytes, never inside a double-byte character.
std::string Fit(const std::string& text, std::size_t field) {
    if (text.size() < field) return text;
    std::size_t end = 0;
    for (std::size_t i = 0; i < field - 1;) {
        std::size_t width = platform::IsCp932LeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + width > field - 1) break;
        i += width;
        end = i;
    }
    return text.substr(0, end);
}
}  // namespace

platform::IconHandle GameSlot::SetEntry(const std::string& title, const std::string& programPath,
                                        const std::string& iconPath,
                                        std::optional<char> discLetter) {
    entry_.title = Fit(title, kTitleField);
    entry_.programPath = Fit(programPath, kPathField);
    entry_.iconPath = Fit(iconPath, kPathField);
    entry_.drive = discLetter.value_or(kNoDrive);
    return LoadIcon();
}

bool GameSlot::CreateLog() {
    auto path = LogPath();
    if (path && env_->files.Kind(*path) != platform::FileKind::Missing) {
        Say(env_->prompter, kAlreadyExists, entry_.title);
        entry_.title.clear();  // the slot stays unregistered; the existing file is not touched
        return false;
    }
    if (!path || !env_->files.CreateEmpty(*path)) {
        Say(env_->prompter, kCreateLogFailed, entry_.title);
        return false;
    }
    return true;
}

bool GameSlot::RenameLog(const std::string& newTitle) {
    // The plays are read from the log under its old name, before it is moved or replaced.
    ReadPlays();
    std::string title = Fit(newTitle, kTitleField);
    auto oldPath = LogPath();
    auto newPath = LogPathFor(title);
    if (oldPath && oldPath == newPath) {
        // Another spelling of the same name (CP932 holds some characters twice): the game's own
        // log already bears it.
        entry_.title = title;
        return true;
    }
    if (newPath && env_->files.Kind(*newPath) != platform::FileKind::Missing) {
        if (!env_->prompter.Ask(platform::Cp932Sub(kRecreateQuestion, title))) return false;
        entry_.title = title;
        // The log under the old title stays on disk as it was.
        if (!env_->files.CreateEmpty(*newPath)) {
            Say(env_->prompter, kRecreateFailed, entry_.title);
            return false;
        }
        playCount_ = 0;
        return true;
    }
    entry_.title = title;
    // A failed rename is not reported: the next load or record of the history says so.
    if (oldPath && newPath) env_->files.Move(*oldPath, *newPath);
    return true;
}

bool GameSlot::InitHistory() {
    if (!IsRegistered() || PlayCount() == 0) return false;
    if (!env_->prompter.Ask(platform::Cp932Sub(kInitQuestion, entry_.title))) return false;
    auto path = LogPath();
    if (!path || !env_->files.CreateEmpty(*path)) {
        Say(env_->prompter, kInitFailed, entry_.title);
        return false;
    }
    // The table keeps its entries and room; with a count of 0 none of them shows again.
    playCount_ = 0;
    return true;
}

void GameSlot::DeleteEntry() {
    if (!IsRegistered()) return;
    auto path = LogPath();
    if (!env_->prompter.Ask(platform::Cp932Sub(kDeleteQuestion, entry_.title))) return;
    std::string title = entry_.title;
    Clear();  // the mode and the folder stay
    std::string reason = std::strerror(ENOENT);
    if (path && env_->files.Remove(*path, &reason)) return;
    // The slot stays empty; the user learns which file is left and why.
    SayFailure(env_->prompter, kRemoveFailed, title, path, reason);
}

}  // namespace tovi
