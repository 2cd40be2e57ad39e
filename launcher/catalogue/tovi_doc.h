#pragma once
// The launcher's one document: the whole catalogue of 8 groups of 15 game slots, the paths
// derived from the program folder, the current group and slot, and a one-slot clipboard.
// Creating it loads "Tovi.ini" and every game's history; destroying it writes "Tovi.ini".

#include <array>
#include <string>

#include "launcher/history/game_slot.h"
#include "launcher/history/line_reader.h"
#include "platform/services.h"

namespace tovi {

inline constexpr int kGroupCount = 8;
inline constexpr int kSlotsPerGroup = 15;
inline constexpr int kLinesPerGroupBlock = 166;
inline constexpr std::size_t kMaxSettingsLine = 255;
// The header line "@name" is read within the same limit, so a group name keeps one byte less.
inline constexpr std::size_t kMaxGroupName = kMaxSettingsLine - 1;

class CToviDoc {
public:
    // `executablePath` is the running program's full path (UTF-8).
    CToviDoc(platform::Services& env, const std::string& executablePath);
    ~CToviDoc();
    CToviDoc(const CToviDoc&) = delete;
    CToviDoc& operator=(const CToviDoc&) = delete;

    // Paths and text are CP932. The view reads and changes these fields directly.
    std::string m_szExeFolder;  // ends with '/'
    std::string m_szIniPath;
    std::array<std::string, kGroupCount> m_szGroupFolder;  // empty while no safe path exists
    std::array<int, kGroupCount> m_bIconsLoaded{};
    std::array<std::string, kGroupCount> m_szGroupName;
    std::array<std::array<GameSlot, kSlotsPerGroup>, kGroupCount> m_slot;
    int m_nCurGroup = 0;
    int m_nCurSlot = 0;
    GameSlot m_clip;
    int m_bClipFull = 0;
    int m_nClipGroup = 0;

    GameSlot& CurrentSlot() {
        return m_slot[Index(m_nCurGroup, kGroupCount)][Index(m_nCurSlot, kSlotsPerGroup)];
    }
    const GameSlot& CurrentSlot() const {
        return m_slot[Index(m_nCurGroup, kGroupCount)][Index(m_nCurSlot, kSlotsPerGroup)];
    }
    platform::Services& Env() const { return *env_; }

    // Every slot and group command starts here: a play leaves the working folder in the game's.
    void EnterProgramFolder() { env_->files.ChangeDirectory(m_szExeFolder); }

    void InitPaths(const std::string& executablePath);
    int LoadSettings();
    void ReadGroupBlock(LineReader& file, int g);
    void WriteGroupBlock(std::string& file, int g) const;
    int SaveSettings();
    void FormatGroupFolders();
    int CreateGroupFolder();
    int IsGroupNameFree(const std::string& name);
    void ClearGroup();
    int ReloadGroup();
    void LoadGroupIcons();
    int CutSlot();
    int PasteSlot();

    // Statistics texts of play n (from 1) of the current slot.
    std::string FormatStartStamp(int n) const;
    std::string FormatPlayTime(int n) const;
    std::string FormatTotalTime(int n) const;
    std::string FormatAverageTime(int n) const;
    std::string FormatPlayCount() const;

    // True when "Tovi.ini" existed at start but could not be read: it is then never replaced.
    bool SettingsUnreadable() const { return m_bSettingsUnreadable; }

private:
    static std::size_t Index(int i, int count) {
        return static_cast<std::size_t>(i >= 0 && i < count ? i : 0);
    }
    void Say(const char* utf8Text) const;
    void LoadSlotHistory(GameSlot& slot, const std::string& folder);
    const PlayRecord& Play(int n) const;

    platform::Services* env_;
    bool m_bSettingsUnreadable = false;
};

}  // namespace tovi
