// Registering a game and changing or removing its log: the catalogue fields and the log file
// change together. Every question whose Yes empties or removes a log has No as its default
// button, so a stray Enter loses nothing.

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
constexpr const char* kTitleTooLong = "タイトル名が長すぎます";
constexpr std::size_t kMostFileNameBytes = 255;
constexpr const char* kDiscFileFailed =
    "【 %s 】 のディスクイメージの設定ファイルを書き込めませんでした．";
constexpr const char* kRemoveDiscFileFailed =
    "【 %s 】 のディスクイメージの設定ファイルを削除できませんでした．";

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
    // A disc image file a game of this title left behind is no part of the new game.
    if (auto disc = DiscFilePath(); disc && env_->files.Kind(*disc) != platform::FileKind::Missing)
        env_->files.Remove(*disc, nullptr);
    return true;
}

bool GameSlot::SetDiscImage(const std::optional<std::string>& imagePath) {
    auto path = DiscFilePath();
    if (imagePath && path && path->size() - path->rfind('/') - 1 > kMostFileNameBytes) {
        // "<title>.Disc" is one byte longer than the log's name.
        Say(env_->prompter, kTitleTooLong);
        return false;
    }
    if (imagePath) {
        if (path && disc_file::Write(env_->files, *path, *imagePath)) return true;
        Say(env_->prompter, kDiscFileFailed, entry_.title);
        return false;
    }
    std::string reason = std::strerror(ENOENT);
    if (!path || env_->files.Kind(*path) == platform::FileKind::Missing ||
        env_->files.Remove(*path, &reason))
        return true;
    SayFailure(env_->prompter, kRemoveDiscFileFailed, entry_.title, path, reason);
    return false;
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
        if (!env_->prompter.AskDefaultNo(platform::Cp932Sub(kRecreateQuestion, title)))
            return false;
        entry_.title = title;
        // The log under the old title stays on disk as it was.
        if (!env_->files.CreateEmpty(*newPath)) {
            Say(env_->prompter, kRecreateFailed, entry_.title);
            return false;
        }
        playCount_ = 0;
        return true;
    }
    auto oldDisc = DiscFilePath();
    entry_.title = title;
    // A failed rename is not reported: the next load or record of the history says so. The disc
    // image's file goes where the log went.
    if (oldPath && newPath && env_->files.Move(*oldPath, *newPath) && oldDisc)
        if (auto newDisc = DiscFilePath()) disc_file::Follow(env_->files, *oldDisc, *newDisc);
    return true;
}

bool GameSlot::InitHistory() {
    if (!IsRegistered() || PlayCount() == 0) return false;
    if (!env_->prompter.AskDefaultNo(platform::Cp932Sub(kInitQuestion, entry_.title))) return false;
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
    if (!env_->prompter.AskDefaultNo(platform::Cp932Sub(kDeleteQuestion, entry_.title))) return;
    auto disc = DiscFilePath();
    std::string title = entry_.title;
    Clear();  // the mode and the folder stay
    std::string reason = std::strerror(ENOENT);
    if (!path || !env_->files.Remove(*path, &reason)) {
        // The slot stays empty; the user learns which file is left and why.
        SayFailure(env_->prompter, kRemoveFailed, title, path, reason);
        return;
    }
    // The disc image's file goes with the log; most games have none.
    if (disc && env_->files.Kind(*disc) != platform::FileKind::Missing &&
        !env_->files.Remove(*disc, &reason))
        SayFailure(env_->prompter, kRemoveDiscFileFailed, title, disc, reason);
}

}  // namespace tovi
