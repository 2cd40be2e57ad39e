// "Tovi.ini": 8 group blocks of 166 lines, CP932, LF on writing; CR LF accepted on reading.
//   @name                        the group's header
//   [00]----------------------   then per slot: separator, title, program, icon, drive, mode
//   ...                          and five ";" lines; an empty slot has five empty lines.

#include <cstdio>

#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"
#include "tovi_doc.h"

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

// A value as it may stand on one line: never a line break, never more than a reader takes, so
// one odd value cannot shift every line after it.
std::string_view OneLine(const std::string& v, std::size_t max = kMaxSettingsLine) {
    std::string_view s(v);
    s = s.substr(0, s.find_first_of("\r\n"));
    return s.substr(0, max);
}

void Line(std::string& out, std::string_view text) {
    out += text;
    out += '\n';
}
}  // namespace

void ToviDoc::ReadGroupBlock(platform::LineReader& file, int g) {
    std::size_t gi = Index(g, kGroupCount);
    // One scratch line serves every line that is not a value, so past the end of the file the
    // drive and mode come from the last such line read, as they always have; a value whose line
    // is missing keeps what the slot held.
    std::string scratch;
    auto intoScratch = [&] {
        if (auto l = file.Next()) scratch = std::move(*l);
    };
    auto into = [&](std::string& field) {
        if (auto l = file.Next()) field = std::move(*l);
    };
    intoScratch();
    if (!scratch.empty() && scratch[0] == '@') groupNames_[gi] = scratch.substr(1);
    for (auto& slot : slots_[gi]) {
        SlotEntry entry = slot.Entry();
        intoScratch();
        into(entry.title);
        into(entry.programPath);
        into(entry.iconPath);
        intoScratch();
        entry.drive = scratch.empty() ? 0 : scratch[0];
        intoScratch();
        entry.mode = static_cast<signed char>(scratch.empty() ? 0 : scratch[0]) - 48;
        slot.RestoreEntry(std::move(entry));
        for (int i = 0; i < 5; ++i) intoScratch();
    }
    // The group's icons come from the entries just read, the next time it is shown.
    iconsLoaded_[gi] = false;
}

void ToviDoc::WriteGroupBlock(std::string& out, int g) const {
    std::size_t gi = Index(g, kGroupCount);
    out += '@';
    Line(out, OneLine(groupNames_[gi], kMaxGroupName));
    for (int i = 0; i < kSlotsPerGroup; ++i) {
        const SlotEntry& slot = slots_[gi][static_cast<std::size_t>(i)].Entry();
        char header[40];
        std::snprintf(header, sizeof header, "[%02d]----------------------", i);
        Line(out, header);
        if (slot.IsRegistered()) {
            Line(out, OneLine(slot.title));
            Line(out, OneLine(slot.programPath));
            Line(out, OneLine(slot.iconPath));
            bool lineSafe = slot.drive != 0 && slot.drive != '\n' && slot.drive != '\r';
            Line(out, lineSafe ? std::string_view(&slot.drive, 1) : std::string_view());
            Line(out, std::to_string(slot.mode));
        } else {
            out.append(5, '\n');
        }
        for (int k = 0; k < 5; ++k) Line(out, ";");
    }
}

bool ToviDoc::LoadSettings() {
    platform::FileSystem& files = env_->files;
    if (files.Kind(iniPath_) != platform::FileKind::Missing) {
        // The reader never goes past the eighth block: a longer file is read no further.
        auto content = files.Read(
            iniPath_,
            platform::MostBytesOfLines(kGroupCount * kLinesPerGroupBlock, kMaxSettingsLine));
        if (!content) {
            settingsUnreadable_ = true;
            Say(kIniAbnormal);
            return false;
        }
        platform::LineReader reader(*content, kMaxSettingsLine);
        for (int g = 0; g < kGroupCount; ++g) ReadGroupBlock(reader, g);
        FormatGroupFolders();
        return true;
    }
    for (int g = 0; g < kGroupCount; ++g) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", g + 1);
        groupNames_[static_cast<std::size_t>(g)] = platform::Cp932("無題") + number;
    }
    Say(kIniNotFound);
    if (LoadingStopped()) return false;
    files.CreateEmpty(iniPath_);
    for (int g = 0; g < kGroupCount && !LoadingStopped(); ++g) CreateGroupFolder(g);
    return false;
}

bool ToviDoc::SaveSettings() {
    if (settingsUnreadable_) {
        // The catalogue in memory is the empty one: writing it would wipe the user's file.
        Say(kSaveWithheld);
        return false;
    }
    if (!WriteSettingsFile()) {
        Say(kSaveFailed);
        return false;
    }
    return true;
}

bool ToviDoc::SaveAfterChange() { return !settingsUnreadable_ && WriteSettingsFile(); }

bool ToviDoc::WriteSettingsFile() {
    platform::FileSystem& files = env_->files;
    if (!files.CanWrite(iniPath_)) return false;
    std::string content;
    content.reserve(32 * 1024);
    for (int g = 0; g < kGroupCount; ++g) WriteGroupBlock(content, g);
    platform::SaveWay way = files.Save(iniPath_, content);
    // A torn file after a crash is possible from now on: the user hears it once a run.
    if (way == platform::SaveWay::InPlace && !toldInPlace_) {
        toldInPlace_ = true;
        Say(kSavedInPlace);
    }
    return way != platform::SaveWay::Failed;
}

}  // namespace tovi
