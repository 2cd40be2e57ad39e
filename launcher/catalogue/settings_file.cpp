// "Tovi.ini": 8 group blocks of 166 lines, CP932, LF on writing; CR LF accepted on reading.
//   @name                        the group's header
//   [00]----------------------   then per slot: separator, title, program, icon, drive, mode
//   ...                          and five ";" lines; an empty slot has five empty lines.

#include <cstdio>

#include "launcher/history/safe_name.h"
#include "platform/cp932.h"
#include "tovi_doc.h"

namespace tovi {
namespace {
constexpr const char* kIniAbnormal = "[Tovi.ini]ファイルが異常です. \n\nメニューを初期化します.";
constexpr const char* kIniNotFound = "[Tovi.ini]が見つかりません．\n\nメニューの初期化を行います.";
constexpr const char* kSaveFailed = "設定ファイルの保存に失敗しました.";
constexpr const char* kSaveWithheld =
    "[Tovi.ini]ファイルを読み込めなかったため, 設定ファイルを保存しませんでした.\n\n"
    "元のファイルはそのまま残っています.";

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

void CToviDoc::ReadGroupBlock(LineReader& file, int g) {
    auto& name = m_szGroupName[Index(g, kGroupCount)];
    // One scratch line serves every line that is not a value, so past the end of the file the
    // drive and mode come from the last such line read, as they always have.
    std::string scratch;
    auto intoScratch = [&] {
        if (auto l = file.Next()) scratch = std::move(*l);
    };
    auto into = [&](std::string& field) {
        if (auto l = file.Next()) field = std::move(*l);
    };
    intoScratch();
    if (!scratch.empty() && scratch[0] == '@') name = scratch.substr(1);
    for (auto& slot : m_slot[Index(g, kGroupCount)]) {
        intoScratch();
        into(slot.m_szTitle);
        into(slot.m_szExePath);
        into(slot.m_szIconPath);
        intoScratch();
        slot.m_cDrive = scratch.empty() ? 0 : scratch[0];
        intoScratch();
        slot.m_nMode = static_cast<signed char>(scratch.empty() ? 0 : scratch[0]) - 48;
        slot.LoadIcon();
        for (int i = 0; i < 5; ++i) intoScratch();
    }
}

void CToviDoc::WriteGroupBlock(std::string& out, int g) const {
    std::size_t gi = Index(g, kGroupCount);
    out += '@';
    Line(out, OneLine(m_szGroupName[gi], kMaxGroupName));
    for (int i = 0; i < kSlotsPerGroup; ++i) {
        const GameSlot& slot = m_slot[gi][static_cast<std::size_t>(i)];
        char header[40];
        std::snprintf(header, sizeof header, "[%02d]----------------------", i);
        Line(out, header);
        if (slot.IsRegistered()) {
            Line(out, OneLine(slot.m_szTitle));
            Line(out, OneLine(slot.m_szExePath));
            Line(out, OneLine(slot.m_szIconPath));
            bool lineSafe = slot.m_cDrive != 0 && slot.m_cDrive != '\n' && slot.m_cDrive != '\r';
            Line(out, lineSafe ? std::string_view(&slot.m_cDrive, 1) : std::string_view());
            Line(out, std::to_string(slot.m_nMode));
        } else {
            out.append(5, '\n');
        }
        for (int k = 0; k < 5; ++k) Line(out, ";");
    }
}

int CToviDoc::LoadSettings() {
    platform::FileSystem& files = env_->files;
    if (files.Kind(m_szIniPath) != platform::FileKind::Missing) {
        auto content = files.Read(m_szIniPath);
        if (!content) {
            m_bSettingsUnreadable = true;
            Say(kIniAbnormal);
            return 0;
        }
        LineReader reader(*content, kMaxSettingsLine);
        for (int g = 0; g < kGroupCount; ++g) ReadGroupBlock(reader, g);
        FormatGroupFolders();
        return 1;
    }
    for (int g = 0; g < kGroupCount; ++g) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", g + 1);
        m_szGroupName[static_cast<std::size_t>(g)] = platform::Cp932("無題") + number;
    }
    Say(kIniNotFound);
    files.CreateEmpty(m_szIniPath);
    for (int g = 0; g < kGroupCount; ++g) {
        m_nCurGroup = g;
        CreateGroupFolder();
    }
    m_nCurGroup = 0;
    return 0;
}

int CToviDoc::SaveSettings() {
    if (m_bSettingsUnreadable) {
        // The catalogue in memory is the empty one: writing it would wipe the user's file.
        Say(kSaveWithheld);
        return 0;
    }
    platform::FileSystem& files = env_->files;
    if (!files.CanWrite(m_szIniPath)) {
        Say(kSaveFailed);
        return 0;
    }
    std::string content;
    content.reserve(32 * 1024);
    for (int g = 0; g < kGroupCount; ++g) WriteGroupBlock(content, g);
    if (!files.Replace(m_szIniPath, content)) {
        Say(kSaveFailed);
        return 0;
    }
    return 1;
}

}  // namespace tovi
