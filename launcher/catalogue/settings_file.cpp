#include "settings_file.h"

#include "catalogue.h"
#include "group_block.h"
#include "say.h"

namespace tovi {
namespace {
constexpr const char* kIniAbnormal = "[Tovi.ini]ファイルが異常です. \n\nメニューを初期化します.";
constexpr const char* kIniNotFound = "[Tovi.ini]が見つかりません．\n\nメニューの初期化を行います.";
constexpr const char* kSaveFailed = "設定ファイルの保存に失敗しました.";
constexpr const char* kSaveWithheld =
    "[Tovi.ini]ファイルを読み込めなかったため, 設定ファイルを保存しませんでした.\n\n"
    "元のファイルはそのまま残っています.";
constexpr const char* kSavedInPlace =
    "設定ファイルを安全な方法で保存できなかったため, [Tovi.ini]を直接書き換えて保存しました.\n\n"
    "[Tovi.ini]のあるフォルダに書き込めるか確認してください.";

// Nothing was read: every slot is empty, with no drive at all; the mode stays.
void EmptyEverySlot(Catalogue& catalogue) {
    for (int g = 0; g < kGroupCount; ++g) {
        for (int s = 0; s < kSlotsPerGroup; ++s) {
            GameSlot& slot = catalogue.Slot(g, s);
            slot.RestoreEntry(SlotEntry{{}, {}, {}, 0, slot.Entry().mode});
        }
    }
}
}  // namespace

SettingsFile::SettingsFile(Catalogue& catalogue)
    : catalogue_(catalogue), path_(catalogue.ProgramFolder() + "Tovi.ini") {}

bool SettingsFile::Load(const std::function<bool()>& stopped) {
    platform::Services& env = catalogue_.Env();
    if (env.files.Kind(path_) != platform::FileKind::Missing) {
        // The reader never goes past the eighth block: a longer file is read no further.
        auto content = env.files.Read(
            path_, platform::MostBytesOfLines(kGroupCount * kLinesPerGroupBlock, kMaxSettingsLine));
        if (!content) {
            unreadable_ = true;
            Say(env.prompter, kIniAbnormal);
            EmptyEverySlot(catalogue_);
            return false;
        }
        platform::LineReader reader(*content, kMaxSettingsLine);
        for (int g = 0; g < kGroupCount; ++g) ReadGroupBlock(reader, catalogue_, g);
        catalogue_.NameGroupFolders();
        return true;
    }
    catalogue_.NameGroupsByDefault();
    EmptyEverySlot(catalogue_);
    Say(env.prompter, kIniNotFound);
    if (stopped && stopped()) return false;
    env.files.CreateEmpty(path_);
    for (int g = 0; g < kGroupCount && !(stopped && stopped()); ++g)
        catalogue_.CreateGroupFolder(g);
    return false;
}

bool SettingsFile::Save() {
    platform::Prompter& prompter = catalogue_.Env().prompter;
    if (unreadable_) {
        // The catalogue in memory is the empty one: writing it would wipe the user's file.
        Say(prompter, kSaveWithheld);
        return false;
    }
    if (!Write()) {
        Say(prompter, kSaveFailed);
        return false;
    }
    return true;
}

bool SettingsFile::SaveAfterChange() { return !unreadable_ && Write(); }

bool SettingsFile::Write() {
    platform::Services& env = catalogue_.Env();
    if (!env.files.CanWrite(path_)) return false;
    std::string content;
    content.reserve(32 * 1024);
    for (int g = 0; g < kGroupCount; ++g) WriteGroupBlock(content, catalogue_, g);
    platform::SaveWay way = env.files.Save(path_, content);
    // A torn file after a crash is possible from now on: the user hears it once a run.
    if (way == platform::SaveWay::InPlace && !toldInPlace_) {
        toldInPlace_ = true;
        Say(env.prompter, kSavedInPlace);
    }
    return way != platform::SaveWay::Failed;
}

}  // namespace tovi
